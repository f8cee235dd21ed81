#pragma once
// The game's rounded Japanese font, for the lettering drawn into pictures
// (title logo, rank cards, badges, the contact sheet's labels).

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <string>

#include "Canvas.h"

namespace artgen {

class TextFont {
  public:
    enum class Align { Left, Center, Right };

    // Throws std::runtime_error when the font cannot be opened.
    explicit TextFont(const std::filesystem::path& file);
    ~TextFont();
    TextFont(const TextFont&) = delete;
    TextFont& operator=(const TextFont&) = delete;

    // Draws one line with its baseline at y; an outline (width > 0) goes
    // under the fill.
    void draw(Canvas& canvas, const std::string& text, double x, double y, double size,
              const Color& fill, Align align = Align::Left, const Color& outline = {},
              double outlineWidth = 0) const;
    double measure(Canvas& canvas, const std::string& text, double size) const;

  private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    cairo_font_face_t* cairoFace_ = nullptr;
};

}  // namespace artgen
