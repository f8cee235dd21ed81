#pragma once
// Colour emoji from the system's Noto Color Emoji font (bitmap glyphs at one
// size), turned into cairo pictures once and shared by every drawing thread.

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>
#include <mutex>

#include "Canvas.h"

namespace artgen {

class EmojiFont {
  public:
    // Throws std::runtime_error when the font cannot be opened.
    explicit EmojiFont(const std::filesystem::path& file);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    bool has(char32_t emoji) const;
    // Draws the emoji centred on (cx, cy), its wider side `size` long.
    // Throws std::runtime_error for an emoji the font lacks.
    void draw(Canvas& canvas, char32_t emoji, double cx, double cy, double size, double alpha = 1.0,
              bool mirror = false) const;

  private:
    cairo_surface_t* glyph(char32_t emoji) const;

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    mutable std::mutex mutex_;
    mutable std::map<char32_t, cairo_surface_t*> glyphs_;
};

}  // namespace artgen
