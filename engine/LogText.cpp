/*
 * Turns colour tags into terminal escapes or drops them, in one pass from left to right. A stack
 * of open colours decides what a closing tag returns to and whether it belongs to a tag at all.
 */
#include "engine/LogText.h"

#include <cmath>
#include <vector>

#include "engine/Color.h"
#include "engine/FontRichText.h"

namespace engine {
namespace {

// The standard escape for the terminal's default text colour.
constexpr std::string_view kDefaultColor = "\x1b[39m";

std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

int channel(float value) {
    // Clamps before scaling, so 0.5 gives 128 and 1.7 gives 255; NaN ends up as 0.
    return static_cast<int>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255.0f));
}

std::string escape(const Color& c) {
    return "\x1b[38;2;" + std::to_string(channel(c.r)) + ";" + std::to_string(channel(c.g)) + ";" +
           std::to_string(channel(c.b)) + "m";
}

}  // namespace

std::string LogText::Format(std::string_view line, bool terminalColors) {
    std::string out;
    out.reserve(line.size());
    // Kept without terminal colours too, since a /color with nothing open must stay in the text.
    std::vector<Color> open;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t tagStart = line.find('<', pos);
        if (tagStart == std::string_view::npos) break;
        out.append(line.substr(pos, tagStart - pos));
        pos = tagStart;
        const std::size_t close = line.find('>', tagStart);
        if (close == std::string_view::npos) break;
        const std::string_view tag = line.substr(tagStart + 1, close - tagStart - 1);
        Color color;
        if (tag.starts_with("color=") && FontRichText::ParseColor(unquoted(tag.substr(6)), color)) {
            open.push_back(color);
            if (terminalColors) out += escape(color);
            pos = close + 1;
        } else if (tag == "/color" && !open.empty()) {
            open.pop_back();
            // Terminals do not nest colours, so closing blue inside red sends red again.
            if (terminalColors)
                out += open.empty() ? std::string(kDefaultColor) : escape(open.back());
            pos = close + 1;
        } else {
            // Only the bracket is written, and the search resumes right behind it, so in
            // "<<color=red>" the real tag is still found.
            out += '<';
            ++pos;
        }
    }
    out.append(line.substr(pos));
    // A colour left open must not run into the next line.
    if (terminalColors && !open.empty()) out += kDefaultColor;
    return out;
}

}  // namespace engine
