#pragma once
// Loads all design data the way the game does and reports what is broken:
// cells that do not parse, names that match no character or place, ids out
// of range, missing text keys, conversations without an event row or a
// title, constants and text IDs given twice, animations the game plays but
// the animation table lacks. tools/datacheck prints the findings; a
// development start logs them.

#include <filesystem>
#include <string>
#include <vector>

class DataCheck {
  public:
    // One line per finding, "file:line: what" where a line is known; empty
    // when the data is sound.
    static std::vector<std::string> Run(const std::filesystem::path& dataFolder);

    // The development start's check of the loader's data folder: logs each
    // finding as an error and returns how many there were.
    static int RunAndLog();
};
