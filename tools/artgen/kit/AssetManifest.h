#pragma once
// <assets>/manifest.json lists every generated name with its size. Each
// generator owns one section ("pictures", "sounds") and rewrites only that
// section, keeping the others as they are.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace assetkit {

class AssetManifest {
  public:
    static void writeSection(const std::filesystem::path& assetsRoot, const std::string& section,
                             const nlohmann::json& entries);
    static nlohmann::json read(const std::filesystem::path& assetsRoot);
};

}  // namespace assetkit
