/*
 * Turns a label's text into positioned glyphs in three passes. units parses the rich text and
 * groups characters into measured clusters, breakLines cuts the row of units into lines through
 * addLine, and align shifts each line within the box and records the outer edges. The constructor
 * runs them in this order, because each pass needs the result of the one before; units also sets
 * lineHeight_. Widths come from the shared FontLibrary.
 */
#include "engine/FontLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <limits>

#include "engine/FontRichText.h"
#include "engine/Text.h"

namespace engine {
namespace {

// Picks one to four bytes by the size of the code. U+3042 takes three: 0xE0 | 3 gives E3, the
// middle six bits give 81 and the low six give 82.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Characters that attach to the one before them instead of standing alone.
bool joinsPrevious(char32_t c) {
    return c == 0xFE0E || c == 0xFE0F || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0x0300 && c <= 0x036F) || c == 0x3099 || c == 0x309A ||
           (c >= 0xE0020 && c <= 0xE007F);
}

// Two of these in a row form one flag, so units joins them in pairs.
bool isRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// Letters, digits and marks of Latin text: a run of them is one word.
bool isWordChar(char32_t c) {
    return c > 0x20 && c < 0x2E80 && c != 0x3000;
}

// breakLines looks for an earlier break rather than start a line with one of these. If the line
// has no earlier break, it is cut there all the same.
bool noBreakBefore(char32_t c) {
    static constexpr std::u32string_view marks =
        U"、。，．,.・：；？！?!ー～…‥）)"
        U"」』】〉》〕］｝ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ々ゝゞヽヾ";
    return marks.find(c) != std::u32string_view::npos;
}

bool noBreakAfter(char32_t c) {
    static constexpr std::u32string_view marks = U"（(「『【〈《〔［｛";
    return marks.find(c) != std::u32string_view::npos;
}

}  // namespace

// The smallest piece a line can be cut into. Line breaking looks at the first character only;
// whatever joined it is in the glyph's cluster.
struct FontLayout::Unit {
    Glyph glyph;
    char32_t first;
    bool space;
    bool newline;
};

std::vector<FontLayout::Unit> FontLayout::units(std::string_view text, const Style& style) {
    FontLibrary& fonts = FontLibrary::Shared();
    TTF_Font* main = fonts.Get(FontFace::Main, style.size);
    float mainHeight = main ? static_cast<float>(TTF_FontHeight(main)) : style.size;
    // Emoji are scaled to the line's height.
    auto emojiWidth = [&](const std::string& cluster) {
        TTF_Font* emoji = fonts.Get(FontFace::Emoji, style.size);
        if (!emoji) return 0.0f;
        // With an advance of 136 at the strike, an emoji font height of 128 and a main font height
        // of 32, the width is 136 * 32 / 128 = 34.
        return fonts.Advance(FontFace::Emoji, FontLibrary::kEmojiStrike, cluster) * mainHeight /
               static_cast<float>(TTF_FontHeight(emoji));
    };
    // Falls back to the plain size when the main font cannot be opened, so lines still have a
    // height.
    lineHeight_ =
        (main ? static_cast<float>(TTF_FontLineSkip(main)) : style.size) * style.lineSpacing;

    std::vector<FontRichText::Char> chars = FontRichText::Parse(text, style.color, style.richText);
    std::vector<Unit> out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i].code == '\t' ? U' ' : chars[i].code;
        if (c == '\r') continue;
        Unit unit{{"", FontFace::Main, chars[i].color, 0.0f, 0.0f}, c, c == ' ', c == '\n'};
        appendUtf8(unit.glyph.cluster, c);
        bool emojiForm = false;
        // Collects everything that belongs to the same visible character. A regional indicator is
        // four bytes in UTF-8, so a cluster of size 4 still holds just one and may take a partner;
        // four in a row therefore give two flags.
        while (i + 1 < chars.size()) {
            char32_t next = chars[i + 1].code;
            if (joinsPrevious(next)) {
                emojiForm |= next == 0xFE0F || next == 0x20E3;
            } else if (next == 0x200D && i + 2 < chars.size()) {
                // The zero width joiner ties the next character to this one, whatever that is. The
                // test for i + 2 keeps the read below inside the list, so a joiner at the very end
                // is not absorbed here.
                appendUtf8(unit.glyph.cluster, next);
                next = chars[++i + 1].code;
            } else if (!(isRegionalIndicator(c) && isRegionalIndicator(next) &&
                         unit.glyph.cluster.size() == 4)) {
                break;
            }
            appendUtf8(unit.glyph.cluster, next);
            ++i;
        }
        if (!unit.newline) {
            FontFace face = fonts.FaceFor(c);
            // A character the text faces can draw, such as a digit, moves to the emoji face only
            // if a selector or keycap mark followed it and the emoji font has it.
            if (emojiForm && face != FontFace::Emoji && fonts.HasEmoji(c)) face = FontFace::Emoji;
            unit.glyph.face = face;
            unit.glyph.width = face == FontFace::Emoji
                                   ? emojiWidth(unit.glyph.cluster)
                                   : static_cast<float>(fonts.Advance(
                                         face, style.size, unit.glyph.cluster, style.fontStyle));
        }
        out.push_back(std::move(unit));
    }
    return out;
}

FontLayout::Style FontLayout::StyleOf(const Text& text, float boxWidth) {
    Style style;
    style.size = text.fontSize();
    style.color = text.color().WithAlpha(1.0f);  // the label's alpha is applied when drawn
    style.richText = text.supportRichText();
    style.wrap = text.wrap();
    style.boxWidth = boxWidth;
    style.lineSpacing = text.lineSpacing();
    float h = HorizontalFraction(text.alignment());
    // The fraction is a float, so it is sorted into three bands instead of being compared for
    // equality.
    style.align = h < 0.25f ? Align::Left : h > 0.75f ? Align::Right : Align::Center;
    FontStyle fontStyle = text.fontStyle();
    if (fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic)
        style.fontStyle |= TTF_STYLE_BOLD;
    if (fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic)
        style.fontStyle |= TTF_STYLE_ITALIC;
    return style;
}

FontLayout::FontLayout(std::string_view text, const Style& style) {
    breakLines(units(text, style), style);
    align(style);
}

void FontLayout::breakLines(const std::vector<Unit>& units, const Style& style) {
    // The order of the tests matters: a break after a space is allowed whatever follows, while a
    // break before a space is refused so that the space stays on the line it ends. Needs i of at
    // least 1.
    auto canBreakBefore = [&](std::size_t i) {
        const Unit& prev = units[i - 1];
        const Unit& next = units[i];
        if (prev.space) return true;
        if (next.space) return false;
        if (isWordChar(prev.first) && isWordChar(next.first)) return false;
        return !noBreakBefore(next.first) && !noBreakAfter(prev.first);
    };
    const bool wrap = style.wrap && style.boxWidth > 0.0f;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;  // the latest place this line may end; begin for none
    float width = 0.0f;
    std::size_t i = 0;
    while (i < units.size()) {
        if (units[i].newline) {
            addLine(units, begin, i);
            begin = lastBreak = ++i;
            width = 0.0f;
            continue;
        }
        if (i > begin && canBreakBefore(i)) lastBreak = i;
        float widened = width + units[i].glyph.width;
        // Spaces may hang past the edge; a line holds at least one unit.
        if (!wrap || units[i].space || widened <= style.boxWidth || i == begin) {
            width = widened;
            ++i;
            continue;
        }
        // Ends at the latest allowed break. A single word wider than the box has none, so it is
        // cut just before unit i.
        std::size_t end = lastBreak > begin ? lastBreak : i;
        addLine(units, begin, end);
        begin = lastBreak = end;
        while (begin < i && units[begin].space) ++begin;
        width = 0.0f;
        // Units between the break and i have already been passed, so their width and break places
        // are worked out again for the new line.
        for (std::size_t j = begin; j < i; ++j) {
            width += units[j].glyph.width;
            if (j > begin && canBreakBefore(j)) lastBreak = j;
        }
        // unit i is looked at again, now on the new line
    }
    // The last line has no newline to close it. Text that ends in a newline gets an empty last
    // line here, while empty text gets no lines at all.
    if (!units.empty()) addLine(units, begin, units.size());
}

void FontLayout::addLine(const std::vector<Unit>& units, std::size_t begin, std::size_t end) {
    Line line;
    float x = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        Glyph glyph = units[i].glyph;
        glyph.x = x;
        x += glyph.width;
        // The width grows only at a unit that is not a space, which leaves trailing spaces out of
        // the alignment.
        if (!units[i].space) line.width = x;
        line.glyphs.push_back(std::move(glyph));
    }
    lines_.push_back(std::move(line));
}

void FontLayout::align(const Style& style) {
    left_ = std::numeric_limits<float>::max();
    right_ = std::numeric_limits<float>::lowest();
    for (Line& line : lines_) {
        // Negative when the line overflows. A centred line of 120 in a box of 100 has a slack of
        // -20 and starts at -10, so left_ is -10 and right_ is 110.
        float slack = style.boxWidth - line.width;
        line.x = style.align == Align::Left     ? 0.0f
                 : style.align == Align::Center ? slack * 0.5f
                                                : slack;
        for (Glyph& glyph : line.glyphs) glyph.x += line.x;
        left_ = std::min(left_, line.x);
        right_ = std::max(right_, line.x + line.width);
    }
    // Replaces the extreme starting values, which no line has narrowed.
    if (lines_.empty()) left_ = right_ = 0.0f;
}

}  // namespace engine
