/*
 * Converts colours between hex text and channels from 0 to 1, and blends them; hex() reads two
 * digits per channel through hexDigit(), and text() writes them back.
 */
#include "Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace artgen {

namespace {

int hexDigit(char c) {
    // The cast is needed because std::isdigit and std::tolower are undefined for a negative char.
    if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

Color Color::hex(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) throw std::invalid_argument("not a colour: " + text);
    if (text[0] != '#') throw std::invalid_argument("not a colour: " + text);
    // Alpha starts at 1, so the seven-character form is opaque: "#FF8000" gives 1, 128/255, 0 and
    // 1.
    double channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) throw std::invalid_argument("not a colour: " + text);
        channels[c] = (high * 16 + low) / 255.0;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// t is not clamped, so a value outside 0 to 1 runs past either colour.
Color Color::mix(const Color& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
            a + (other.a - a) * t};
}

std::string Color::text() const {
    auto byte = [](double v) {
        // Clamping keeps each channel at two digits; 0.5 becomes 127.5, rounds to 128 and prints
        // as 80.
        return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    char out[16];
    std::snprintf(out, sizeof out, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return out;
}

}  // namespace artgen
