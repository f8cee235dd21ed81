#pragma once
// Prints every key of a save file (the game's SQLite store, opened read-only)
// as one JSON line: {"key", "type": "int"|"float"|"string", "value"}, plus
// "decoded" ({"type", "value"}) for a serialized value, or "error" for a
// value that cannot be read.

#include <filesystem>
#include <ostream>

class SaveFileDump {
  public:
    // Returns how many values could not be read. Throws std::runtime_error
    // when the file cannot be opened or holds no save.
    static int Print(const std::filesystem::path& path, std::ostream& out);
};
