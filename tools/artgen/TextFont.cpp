/*
 * Opens a font through FreeType, hands it to cairo, and measures and draws single lines of text
 * with it.
 */
#include "TextFont.h"

#include <cairo-ft.h>

#include <stdexcept>

namespace artgen {

TextFont::TextFont(const std::filesystem::path& file) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
    if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0) {
        // The destructor does not run when a constructor throws, so the library is released here.
        FT_Done_FreeType(library_);
        throw std::runtime_error("cannot open the font " + file.string());
    }
    cairoFace_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
}

TextFont::~TextFont() {
    // Released in reverse order: cairo's face uses the FreeType face, which belongs to the
    // library.
    cairo_font_face_destroy(cairoFace_);
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

double TextFont::measure(Canvas& canvas, const std::string& text, double size) const {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_font_face(cr, cairoFace_);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_restore(cr);
    // The advance, not the inked width, so spaces at the ends count in the alignment.
    return extents.x_advance;
}

void TextFont::draw(Canvas& canvas, const std::string& text, double x, double y, double size,
                    const Color& fill, Align align, const Color& outline,
                    double outlineWidth) const {
    double width = measure(canvas, text, size);
    if (align == Align::Center) x -= width / 2;
    if (align == Align::Right) x -= width;
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_font_face(cr, cairoFace_);
    cairo_set_font_size(cr, size);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (outlineWidth > 0) {
        cairo_set_source_rgba(cr, outline.r, outline.g, outline.b, outline.a);
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgba(cr, fill.r, fill.g, fill.b, fill.a);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace artgen
