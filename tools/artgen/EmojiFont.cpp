/*
 * Loads a font face through FreeType, copies glyph bitmaps into cairo surfaces on first use and
 * paints them scaled onto a Canvas. draw() gets its picture from glyph(), which fills the glyphs_
 * cache; the surfaces stay there until the destructor frees them, so callers must not destroy one.
 * mutex_ guards both the face and the cache, and since it is not recursive, glyph() must not call
 * has().
 */
#include "EmojiFont.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

std::string describe(char32_t emoji) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(emoji));
    return text;
}

}  // namespace

EmojiFont::EmojiFont(const std::filesystem::path& file) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
    // No destructor runs when a constructor throws, so the library has to be released by hand
    // here.
    if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0) {
        FT_Done_FreeType(library_);
        throw std::runtime_error("cannot open the emoji font " + file.string());
    }
    // The colour bitmaps come in fixed strikes; take the first (the only one).
    if (face_->num_fixed_sizes > 0) FT_Select_Size(face_, 0);
}

EmojiFont::~EmojiFont() {
    for (auto& [emoji, surface] : glyphs_) cairo_surface_destroy(surface);
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

bool EmojiFont::has(char32_t emoji) const {
    std::lock_guard lock(mutex_);
    return FT_Get_Char_Index(face_, emoji) != 0;
}

cairo_surface_t* EmojiFont::glyph(char32_t emoji) const {
    std::lock_guard lock(mutex_);
    if (auto found = glyphs_.find(emoji); found != glyphs_.end()) return found->second;
    FT_UInt index = FT_Get_Char_Index(face_, emoji);
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_COLOR) != 0) {
        throw std::runtime_error("the emoji font has no glyph " + describe(emoji));
    }
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        throw std::runtime_error("glyph " + describe(emoji) + " is not a colour bitmap");
    }
    // FreeType's BGRA is premultiplied, as cairo's ARGB32 is on this byte order.
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.rows);
    cairo_surface_flush(surface);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        // Copy row by row, because cairo may pad its rows and its stride can differ from
        // FreeType's pitch; a pixel takes 4 bytes.
        std::memcpy(pixels + y * stride, bitmap.buffer + y * bitmap.pitch, bitmap.width * 4);
    }
    cairo_surface_mark_dirty(surface);
    glyphs_[emoji] = surface;
    return surface;
}

void EmojiFont::draw(Canvas& canvas, char32_t emoji, double cx, double cy, double size,
                     double alpha, bool mirror) const {
    cairo_surface_t* picture = glyph(emoji);
    double w = cairo_image_surface_get_width(picture);
    double h = cairo_image_surface_get_height(picture);
    // The larger dimension sets the scale: a 136 by 128 picture at size 17 gets k = 0.125 and is
    // drawn 17 by 16.
    double k = size / std::max(w, h);
    canvas.save();
    canvas.translate(cx, cy);
    if (mirror) canvas.scale(-1, 1);
    canvas.drawSurface(picture, -w * k / 2, -h * k / 2, w * k, h * k, alpha);
    canvas.restore();
}

}  // namespace artgen
