#pragma once
// Paints laid-out text into a picture at the screen's pixel density: the
// outline first (a stroke of the glyphs), the coloured glyphs over it, emoji
// in their own colours scaled to the line.

#include "engine/Color.h"
#include "engine/FontLayout.h"
#include "engine/PictureSurface.h"

namespace engine {

class FontRaster {
  public:
    struct Outline {
        Color color = Color::black();
        float width = 0.0f;  // design units; 0 for none
    };

    struct Picture {
        PictureSurface surface;  // null when there is nothing to draw
        // Where the picture's top-left corner lies, in design units, from the
        // box's left edge and the text block's top (y grows downwards here).
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;  // the picture's size in design units
        float height = 0.0f;
    };

    // pixelsPerUnit: screen pixels per design unit.
    // size and fontStyle as in the layout's style.
    static Picture Paint(const FontLayout& layout, int size, const Outline& outline,
                         float pixelsPerUnit, int fontStyle = 0);
};

}  // namespace engine
