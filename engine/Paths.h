#pragma once
// Where the game finds its files.
//   data:   the design data (tables, texts, scenes). Env MISESAKI_DATA, a
//           setter, or the source tree's data/ folder.
//   assets: the generated pictures and sounds. Env MISESAKI_ASSETS, a
//           setter, or <folder of the executable>/../assets.

#include <filesystem>

namespace engine {

class Paths {
  public:
    static std::filesystem::path data();
    static std::filesystem::path assets();
    // An empty path returns to the default.
    static void SetData(std::filesystem::path folder);
    static void SetAssets(std::filesystem::path folder);
};

}  // namespace engine
