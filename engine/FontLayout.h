#pragma once
// Lays a label's text out in lines, in design units: characters are measured
// in the font at the label's size, lines wrap at the box width (Japanese
// between any two characters, Latin words kept whole, no line starting with a
// closing mark or ending with an opening one) and align in the box.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/FontLibrary.h"

namespace engine {

class Text;

class FontLayout {
  public:
    enum class Align { Left, Center, Right };

    struct Style {
        int size = 14;
        Color color = Color::black();
        bool richText = true;
        bool wrap = true;
        float boxWidth = 0.0f;  // lines align in it, and wrap at it if wrap is on
        float lineSpacing = 1.0f;
        Align align = Align::Left;
        int fontStyle = 0;  // SDL_ttf style bits: bold, italic
    };

    struct Glyph {
        std::string cluster;  // UTF-8 of one character and what joins it
        FontFace face;
        Color color;
        float x;      // from the box's left edge
        float width;  // the advance
    };

    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0.0f;  // without the spaces it ends with
        float x = 0.0f;      // left edge of the aligned line in the box
    };

    FontLayout(std::string_view text, const Style& style);

    // A label's style, in a box of the given width.
    static Style StyleOf(const Text& text, float boxWidth);

    const std::vector<Line>& lines() const { return lines_; }
    float lineHeight() const { return lineHeight_; }
    // The height the text needs: its line count times the line height.
    float height() const { return lineHeight_ * static_cast<float>(lines_.size()); }
    // Left and right of the inked lines relative to the box's left edge; lines
    // that overflow the box reach past its edges.
    float left() const { return left_; }
    float right() const { return right_; }

  private:
    struct Unit;
    std::vector<Unit> units(std::string_view text, const Style& style);
    void breakLines(const std::vector<Unit>& units, const Style& style);
    void addLine(const std::vector<Unit>& units, std::size_t begin, std::size_t end);
    void align(const Style& style);

    std::vector<Line> lines_;
    float lineHeight_ = 0.0f;
    float left_ = 0.0f;
    float right_ = 0.0f;
};

}  // namespace engine
