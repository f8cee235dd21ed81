#pragma once
// Every displayed text, in sheets. The first line of a sheet file is its row
// 0: "ID" followed by the language columns ("JPN", "JPN_memo", ...). Row 0 of
// sheet 0 names the languages at the even positions of its Language array; the
// odd positions are notes. The ID of a row is absent when its line is empty.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class TsvRow;
class TsvTable;
struct TsvSheet;

class Entity_LocalizeText {
  public:
    struct Param {
        std::optional<std::string> ID;
        std::vector<std::string> Language;
    };
    struct Sheet {
        std::string name;
        std::vector<Param> list;
    };

    // Row 0 of a sheet, read from its header line.
    static Param FromHeader(const TsvTable& table);
    static Param FromRow(const TsvRow& row);
    static Entity_LocalizeText FromSheets(const std::vector<TsvSheet>& sheets);
    // Reads the sheet folder texts/ of the data folder.
    static Entity_LocalizeText Load(const std::filesystem::path& dataFolder);

    std::vector<Sheet> sheets;
};
