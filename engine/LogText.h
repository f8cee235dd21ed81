#pragma once
// How a log line reaches a terminal or a file. Lines carry the labels'
// colour tags (<color=yellow>…</color>, <color=#RRGGBB>…): a terminal shows
// them as its own colours, anything else gets the bare text. Tags the
// labels would show as written stay as written.

#include <string>
#include <string_view>

namespace engine {

class LogText {
  public:
    // With terminal colours (24-bit escapes) or with the tags taken out.
    static std::string Format(std::string_view line, bool terminalColors);
};

}  // namespace engine
