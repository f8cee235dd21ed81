#pragma once
// Remembers, per generated file, the digest of the inputs it was made from.
// A file is current when it exists and its recorded digest matches; the
// record is written only after a run, so an interrupted run redoes its work.

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace assetkit {

class OutputCache {
  public:
    // `root` is the output folder; the record lives in root/.cache/<tool>.json.
    OutputCache(std::filesystem::path root, const std::string& tool);

    bool isCurrent(const std::string& relativePath, const std::string& digest) const;
    void record(const std::string& relativePath, const std::string& digest);
    // Drops entries of files that this run no longer makes.
    void keepOnly(const std::set<std::string>& relativePaths);
    void save() const;

  private:
    std::filesystem::path root_;
    std::filesystem::path file_;
    std::map<std::string, std::string> digests_;
    mutable std::mutex mutex_;
};

}  // namespace assetkit
