#pragma once
// Reads a label's text into coloured characters. With rich text on, the tags
// <color=#RRGGBB>, <color=#RRGGBBAA>, <color="#RRGGBB"> and named colours
// (<color=yellow>) colour what they enclose, and nest; a tag that is not one
// of these stays in the text as written, as does a stray </color>.

#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

class FontRichText {
  public:
    struct Char {
        char32_t code;
        Color color;
        bool operator==(const Char&) const = default;
    };

    // Malformed UTF-8 becomes U+FFFD, one for each broken sequence.
    static std::vector<Char> Parse(std::string_view text, Color base, bool richText);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name; false if it is none.
    static bool ParseColor(std::string_view value, Color& out);
    static char32_t DecodeNext(std::string_view text, std::size_t& pos);
};

}  // namespace engine
