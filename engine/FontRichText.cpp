/*
 * Turns UTF-8 text into a list of coloured characters. The parser walks the bytes once and keeps a
 * stack of colours whose top paints each character: a recognised tag only changes the stack, and
 * anything else goes through the UTF-8 decoder. Every decoder call moves the shared position on by
 * at least one byte, and that is what makes the loop end.
 */
#include "engine/FontRichText.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct NamedColor {
    std::string_view name;
    unsigned rgba;
};

constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"aqua", 0x00FFFFFF},      {"black", 0x000000FF},  {"blue", 0x0000FFFF},
    {"brown", 0xA52A2AFF},     {"cyan", 0x00FFFFFF},   {"darkblue", 0x0000A0FF},
    {"fuchsia", 0xFF00FFFF},   {"green", 0x008000FF},  {"grey", 0x808080FF},
    {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},   {"magenta", 0xFF00FFFF},
    {"maroon", 0x800000FF},    {"navy", 0x000080FF},   {"olive", 0x808000FF},
    {"orange", 0xFFA500FF},    {"purple", 0x800080FF}, {"red", 0xFF0000FF},
    {"silver", 0xC0C0C0FF},    {"teal", 0x008080FF},   {"white", 0xFFFFFFFF},
    {"yellow", 0xFFFF00FF},
}};

// Red sits in the top byte and alpha in the lowest: 0xFFA500FF gives 1, 165/255, 0 and 1.
Color fromRgba(unsigned rgba) {
    return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f,
            ((rgba >> 8) & 0xFF) / 255.0f, (rgba & 0xFF) / 255.0f};
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Puts no limit on the length, and empty input gives 0 and true, so the caller has to check the
// number of digits itself.
bool parseHex(std::string_view digits, unsigned& out) {
    out = 0;
    for (char c : digits) {
        int d = hexDigit(c);
        if (d < 0) return false;
        out = out * 16 + static_cast<unsigned>(d);
    }
    return true;
}

std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

// Names are matched exactly, lower case only. On failure out keeps its old value.
bool FontRichText::ParseColor(std::string_view value, Color& out) {
    if (value.empty()) return false;
    if (value[0] != '#') {
        for (const NamedColor& named : kNamedColors)
            if (named.name == value) return out = fromRgba(named.rgba), true;
        return false;
    }
    std::string_view digits = value.substr(1);
    unsigned v = 0;
    if (!parseHex(digits, v)) return false;
    switch (digits.size()) {
        // With "#F80", the digits F, 8 and 0 times 0x11 become FF, 88 and 00, packed as
        // 0xFF8800FF.
        case 3:  // #RGB: each digit doubled
            out = fromRgba(((v >> 8 & 0xF) * 0x11u) << 24 | ((v >> 4 & 0xF) * 0x11u) << 16 |
                           ((v & 0xF) * 0x11u) << 8 | 0xFF);
            return true;
        case 6:
            out = fromRgba(v << 8 | 0xFF);
            return true;
        case 8:
            out = fromRgba(v);
            return true;
        default:
            return false;
    }
}

// Needs pos < text.size(), since the lead byte is read unchecked.
char32_t FontRichText::DecodeNext(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || pos + length > text.size()) return ++pos, kReplacement;
    // The mask strips the length bits from the lead byte. For C3 A9 it is 0x1F, leaving 3; the
    // loop then makes 3 << 6 | 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(pos + i);
        if ((next >> 6) != 0x2) return pos += i, kReplacement;  // the broken start, as one
        code = code << 6 | (next & 0x3F);
    }
    // The least code that needs each length. It rejects overlong forms: C0 80 decodes to 0, below
    // 0x80.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return ++pos, kReplacement;
    pos += length;
    return code;
}

std::vector<FontRichText::Char> FontRichText::Parse(std::string_view text, Color base,
                                                    bool richText) {
    std::vector<Char> out;
    // Each character uses up at least one byte, so this is enough for the whole text.
    out.reserve(text.size());
    // The base colour stays at the bottom, so colors.back() is valid throughout.
    std::vector<Color> colors{base};
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (richText && text[pos] == '<') {
            std::size_t close = text.find('>', pos);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(pos + 1, close - pos - 1);
                Color color;
                // If the colour does not parse, control falls through and the '<' is decoded as an
                // ordinary character.
                if (tag.starts_with("color=") && ParseColor(unquoted(tag.substr(6)), color)) {
                    colors.push_back(color);
                    pos = close + 1;
                    continue;
                }
                if (tag == "/color" && colors.size() > 1) {
                    colors.pop_back();
                    pos = close + 1;
                    continue;
                }
            }
        }
        char32_t code = DecodeNext(text, pos);
        out.push_back({code, colors.back()});
    }
    return out;
}

}  // namespace engine
