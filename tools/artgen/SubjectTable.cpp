/*
 * Reads one of the designer's tables and checks it while loading, so that a bad row throws with
 * its file and line and no half-read table is returned. Lookups by name can then rely on unique
 * names and checked subjects.
 */
#include "SubjectTable.h"

#include <set>

#include "core/DataError.h"
#include "core/TsvTable.h"

namespace artgen {

namespace {

bool hasColumn(const TsvTable& table, const char* column) {
    for (const auto& name : table.Columns()) {
        if (name == column) return true;
    }
    return false;
}

// Colour columns may be left out of a file altogether.
std::optional<Color> colourCell(const TsvTable& table, const TsvRow& row, const char* column) {
    if (!hasColumn(table, column)) return std::nullopt;
    std::optional<std::string> text = row.OptionalString(column);
    if (!text || text->empty()) return std::nullopt;
    // The parse failure is turned into a DataError that also names the file, line and column.
    try {
        return Color::hex(*text);
    } catch (const std::exception&) {
        throw DataError(table.Source() + ":" + std::to_string(row.LineNumber()) + ": " + column +
                        " \"" + *text + "\" is not a #RRGGBB colour");
    }
}

}  // namespace

SubjectTable SubjectTable::load(const std::filesystem::path& file) {
    TsvTable table = TsvTable::Load(file);
    for (const char* column : {"NAME", "SUBJECT"}) {
        if (!hasColumn(table, column)) throw DataError(file.string() + ": no column " + column);
    }
    // A SIZE column marks an icon table: there the size must be in range and BACK is read too.
    bool icons = hasColumn(table, "SIZE"), notes = hasColumn(table, "NOTE");
    SubjectTable subjects;
    subjects.file_ = file.string();
    std::set<std::string> names;
    const ThingPainter& painter = ThingPainter::instance();
    for (int i = 0; i < table.RowCount(); ++i) {
        TsvRow cells = table.Row(i);
        Row row;
        row.line = cells.LineNumber();
        row.name = cells.String("NAME");
        row.subject = cells.String("SUBJECT");
        if (notes) row.note = cells.String("NOTE");
        // Lines without a name are dropped before the checks below, so those checks report nothing
        // for them.
        if (row.name.empty()) continue;
        std::string where = file.string() + ":" + std::to_string(row.line) + ": ";
        if (!names.insert(row.name).second) throw DataError(where + row.name + " is given twice");
        // An empty subject and photo pass without asking the painter: find hides the first, and
        // the callers handle the second themselves.
        if (!row.subject.empty() && row.subject != "photo" && !painter.knows(row.subject)) {
            throw DataError(where + "no subject \"" + row.subject + "\" to draw for " + row.name);
        }
        row.tint.color = colourCell(table, cells, "COLOR");
        row.tint.accent = colourCell(table, cells, "ACCENT");
        if (icons) {
            row.back = colourCell(table, cells, "BACK");
            row.size = cells.Int("SIZE");
            // Both ends are allowed: 8 and 512 pass, 7 and 513 do not.
            if (row.size < 8 || row.size > 512) {
                throw DataError(where + "SIZE " + std::to_string(row.size) +
                                " is not between 8 and 512");
            }
        }
        subjects.rows_.push_back(std::move(row));
    }
    return subjects;
}

const SubjectTable::Row* SubjectTable::find(const std::string& name) const {
    // load refuses repeated names, so the first match is the only one.
    for (const Row& row : rows_) {
        if (row.name == name) return row.subject.empty() ? nullptr : &row;
    }
    return nullptr;
}

}  // namespace artgen
