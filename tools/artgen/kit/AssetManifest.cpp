/*
 * Updates one section of the JSON manifest by reading the whole file, replacing that section in
 * memory and writing everything back.
 */
#include "AssetManifest.h"

#include <fstream>

namespace assetkit {

nlohmann::json AssetManifest::read(const std::filesystem::path& assetsRoot) {
    std::ifstream in(assetsRoot / "manifest.json");
    if (!in) return nlohmann::json::object();
    // With exceptions off, broken JSON parses to a discarded value. That is not an object, so it
    // ends as an empty manifest.
    nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    return manifest.is_object() ? manifest : nlohmann::json::object();
}

void AssetManifest::writeSection(const std::filesystem::path& assetsRoot,
                                 const std::string& section, const nlohmann::json& entries) {
    nlohmann::json manifest = read(assetsRoot);
    manifest[section] = entries;
    std::filesystem::create_directories(assetsRoot);
    // Written beside and renamed, so a reader never sees half a file.
    auto target = assetsRoot / "manifest.json";
    auto temporary = assetsRoot / ("manifest.json." + section + ".tmp");
    {
        // The inner scope closes the stream, which flushes it before the rename.
        std::ofstream out(temporary);
        out << manifest.dump(1) << "\n";
    }
    std::filesystem::rename(temporary, target);
}

}  // namespace assetkit
