/*
 * Keeps picture jobs in the order they are added and refuses one without a positive size.
 */
#include "Catalog.h"

#include <stdexcept>

namespace artgen {

void Catalog::add(PictureJob job) {
    if (job.width <= 0 || job.height <= 0) {
        throw std::logic_error("picture " + job.name + " has no size");
    }
    // The current size is the index the job gets from the push_back below, so the name must be
    // registered first.
    if (!index_.emplace(job.name, jobs_.size()).second) {
        throw std::logic_error("picture " + job.name + " is made twice");
    }
    jobs_.push_back(std::move(job));
}

void Catalog::add(const std::string& name, int width, int height,
                  std::function<void(Canvas&)> paint) {
    PictureJob job;
    job.name = name;
    job.width = width;
    job.height = height;
    job.recipe = name;
    job.paint = std::move(paint);
    add(std::move(job));
}

}  // namespace artgen
