/*
 * Keeps a map from output path to input digest, loaded from a JSON record by the constructor and
 * written back only by save(). In between, lookups, updates and pruning share the map under one
 * mutex, so several threads may use it at once.
 */
#include "OutputCache.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace assetkit {

OutputCache::OutputCache(std::filesystem::path root, const std::string& tool)
    : root_(std::move(root)), file_(root_ / ".cache" / (tool + ".json")) {
    std::ifstream in(file_);
    if (!in) return;
    // A damaged record only costs a full regeneration.
    nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    if (!record.is_object()) {
        std::cerr << tool << ": ignoring unreadable cache " << file_ << "\n";
        return;
    }
    for (auto& [path, digest] : record.items()) {
        // An entry that is not a string is left out, so its file counts as not current.
        if (digest.is_string()) digests_[path] = digest.get<std::string>();
    }
}

bool OutputCache::isCurrent(const std::string& relativePath, const std::string& digest) const {
    std::lock_guard lock(mutex_);
    auto found = digests_.find(relativePath);
    // A matching digest is not enough: a file deleted from the output folder has to be made again.
    return found != digests_.end() && found->second == digest &&
           std::filesystem::exists(root_ / relativePath);
}

void OutputCache::record(const std::string& relativePath, const std::string& digest) {
    std::lock_guard lock(mutex_);
    digests_[relativePath] = digest;
}

void OutputCache::keepOnly(const std::set<std::string>& relativePaths) {
    std::lock_guard lock(mutex_);
    for (auto it = digests_.begin(); it != digests_.end();) {
        // erase() returns the next iterator, which keeps the walk valid after a removal.
        it = relativePaths.count(it->first) ? std::next(it) : digests_.erase(it);
    }
}

void OutputCache::save() const {
    std::lock_guard lock(mutex_);
    std::filesystem::create_directories(file_.parent_path());
    nlohmann::json record(digests_);
    std::ofstream out(file_);
    out << record.dump(1) << "\n";
}

}  // namespace assetkit
