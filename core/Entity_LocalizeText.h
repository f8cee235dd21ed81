#pragma once
// Every displayed text, in sheets. The first line of a sheet file is its row
// 0: "ID" followed by the language columns ("JPN", "JPN_memo", ...). Row 0 of
// sheet 0 names the languages at the even positions of its Language array; the
// odd positions are notes. The ID of a row is absent when its line is empty.

#include <optional>
#include <string>
#include <vector>

#include "core/TsvEntity.h"

class Entity_LocalizeText : public TsvSheetEntity<Entity_LocalizeText> {
  public:
    struct Param {
        std::optional<std::string> ID;
        std::vector<std::string> Language;
    };
    struct Sheet {
        std::string name;
        std::vector<Param> list;
    };

    static constexpr const char* kTableName = "texts";
    static constexpr const char* kFolder = "texts";
    // The sheet numbers only order the sheets; gaps let each writer own a range.
    static constexpr bool kAllowGaps = true;

    // Row 0 of a sheet, read from its header line.
    static Param FromHeader(const TsvTable& table);
    // The language cells run to the end of the line, however many there are.
    static Param FromRow(const TsvRow& row);

    std::vector<Sheet> sheets;
};
