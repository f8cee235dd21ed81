#pragma once
// One picture to make: its name in the game, which atlas it belongs to, its
// size, a recipe (every input that shapes it, written out as text) and the
// code that paints it.

#include <functional>
#include <string>

#include "Canvas.h"

namespace artgen {

enum class Atlas { Sprites, Memories };

// Folder names the game's window back end loads from.
inline const char* atlasFolder(Atlas atlas) {
    return atlas == Atlas::Sprites ? "ResourceAtlas" : "ResourceAtlasRGB";
}

struct PictureJob {
    std::string name;
    Atlas atlas = Atlas::Sprites;
    int width = 0;
    int height = 0;
    std::string recipe;
    std::function<void(Canvas&)> paint;
    // The family contact sheet it is shown on ("items", "entries",
    // "icons"; empty for none) and the name written under it there.
    std::string sheet;
    std::string caption;
};

}  // namespace artgen
