#pragma once
// Paints the catalog's pictures on a few threads and writes them as PNG
// files. A picture whose digest (generator + recipe) matches the cache and
// whose file is there is left alone.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "OutputCache.h"
#include "PictureJob.h"

namespace artgen {

class JobRunner {
  public:
    struct Result {
        int drawn = 0;
        int reused = 0;
        std::vector<std::string> errors;
        // Digest of every output, in catalog order (for the contact sheet).
        std::vector<std::string> digests;
    };

    JobRunner(std::filesystem::path assetsRoot, int threads, std::string generatorDigest);

    Result run(const std::vector<PictureJob>& jobs, assetkit::OutputCache& cache) const;

    // Where a picture is written, relative to the assets folder.
    static std::string relativePath(const PictureJob& job);
    // The "pictures" section of the manifest: name -> atlas, width, height.
    static nlohmann::json manifest(const std::vector<PictureJob>& jobs);
    // Deletes PNG files of the atlas folders that no job makes any more.
    void removeStale(const std::vector<PictureJob>& jobs) const;

  private:
    std::string digestOf(const PictureJob& job) const;

    std::filesystem::path root_;
    int threads_;
    std::string generatorDigest_;
};

}  // namespace artgen
