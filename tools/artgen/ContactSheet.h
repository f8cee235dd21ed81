#pragma once
// One big PNG with a thumbnail of every picture and its name under it, so a
// person can look the whole set over: <assets>/contact_sheet.png. Made again
// only when some picture changed.

#include <filesystem>
#include <string>
#include <vector>

#include "OutputCache.h"
#include "PictureJob.h"
#include "TextFont.h"

namespace artgen {

class ContactSheet {
  public:
    ContactSheet(std::filesystem::path assetsRoot, const TextFont& font)
        : root_(std::move(assetsRoot)), font_(font) {}

    // The sheet's file, relative to the assets folder.
    static constexpr const char* kFile = "contact_sheet.png";

    void write(const std::vector<PictureJob>& jobs, const std::vector<std::string>& digests,
               assetkit::OutputCache& cache) const;

    // A larger sheet per family of things (the jobs' `sheet`), each picture
    // with its picture name and its shown name under it: contact_items.png,
    // contact_entries.png, contact_icons.png.
    static std::vector<std::string> familyFiles();
    void writeFamilies(const std::vector<PictureJob>& jobs, const std::vector<std::string>& digests,
                       assetkit::OutputCache& cache) const;

  private:
    void drawCell(Canvas& sheet, const PictureJob& job, double x, double y) const;
    void drawPicture(Canvas& sheet, const PictureJob& job, double x, double y, int thumb) const;

    std::filesystem::path root_;
    const TextFont& font_;
};

}  // namespace artgen
