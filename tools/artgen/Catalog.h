#pragma once
// The list of every picture the game can ask for. Painters add their jobs;
// a name added twice is a fault of the generator and throws.

#include <map>
#include <string>
#include <vector>

#include "PictureJob.h"

namespace artgen {

class Catalog {
  public:
    void add(PictureJob job);
    // A sprite whose only input is its name and the code that paints it.
    void add(const std::string& name, int width, int height, std::function<void(Canvas&)> paint);
    const std::vector<PictureJob>& jobs() const { return jobs_; }
    bool has(const std::string& name) const { return index_.count(name) != 0; }

  private:
    std::vector<PictureJob> jobs_;
    std::map<std::string, std::size_t> index_;
};

}  // namespace artgen
