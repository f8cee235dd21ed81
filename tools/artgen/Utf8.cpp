/*
 * Turns UTF-8 bytes into code points, stepping a single byte past anything malformed so that
 * decoding picks up again at the next character.
 */
#include "Utf8.h"

namespace artgen::utf8 {

std::vector<char32_t> decode(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80         ? 1
                     : (lead >> 5) == 6  ? 2
                     : (lead >> 4) == 14 ? 3
                     : (lead >> 3) == 30 ? 4
                                         : 0;
        if (length == 0 || i + length > text.size()) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shifted mask keeps the lead byte's payload bits. C3 A9 has length 2 and mask 0x1F,
        // giving 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(valid ? point : 0xFFFD);
        // A bad sequence costs only its lead byte, so C3 41 yields U+FFFD and then 'A'.
        i += valid ? length : 1;
    }
    return points;
}

char32_t firstVisible(const std::string& text) {
    for (char32_t point : decode(text)) {
        bool invisible = point == 0x200D || (point >= 0xFE00 && point <= 0xFE0F) || point == ' ' ||
                         point == '\t';
        if (!invisible) return point;
    }
    // Also the answer when the text holds nothing but skipped points.
    return 0;
}

}  // namespace artgen::utf8
