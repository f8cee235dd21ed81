#pragma once
// Where the game finds its files.
//   data:   the design data (tables, texts, scenes). A setter, env
//           MISESAKI_DATA, else the default below.
//   assets: the generated pictures and sounds. A setter, env
//           MISESAKI_ASSETS, else the default below.
// Defaults: an installed program (<prefix>/bin/x) reads
// <prefix>/share/misesaki/{data,assets}; a program of the build tree reads
// the source tree's data/ and <build>/assets.

#include <filesystem>

namespace engine {

class Paths {
  public:
    struct Folders {
        std::filesystem::path data;
        std::filesystem::path assets;
    };

    static std::filesystem::path data();
    static std::filesystem::path assets();
    // An empty path returns to the default.
    static void SetData(std::filesystem::path folder);
    static void SetAssets(std::filesystem::path folder);

    // The default folders of a program at executable. buildTree and
    // sourceTree are the build that made it; an empty buildTree means none.
    static Folders DefaultsFor(const std::filesystem::path& executable,
                               const std::filesystem::path& buildTree,
                               const std::filesystem::path& sourceTree);
};

}  // namespace engine
