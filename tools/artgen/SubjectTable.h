#pragma once
// What a designer says each item, album entry, icon or shop jar shows: one
// line per picture in data/art (items.tsv, entries.tsv, icons.tsv,
// jars.tsv) naming it (the item's or entry's name, the icon's picture
// name), its SUBJECT (what ThingPainter draws) and optional colours; icons
// also give their SIZE and the BACK colour of their round badge.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ThingPainter.h"

namespace artgen {

class SubjectTable {
  public:
    struct Row {
        std::string name;
        std::string subject;
        std::string note;  // the designer's words
        Tint tint;
        int size = 0;               // icons only
        std::optional<Color> back;  // icons only: no badge when absent
        int line = 0;
    };

    // Throws DataError naming the file and line for a subject the painter
    // does not know, a colour or size that does not parse, a name given twice.
    static SubjectTable load(const std::filesystem::path& file);

    // The row of `name`; null when it has none or no subject (datacheck
    // reports those).
    const Row* find(const std::string& name) const;
    const std::vector<Row>& rows() const { return rows_; }
    const std::string& file() const { return file_; }

  private:
    std::string file_;
    std::vector<Row> rows_;
};

}  // namespace artgen
