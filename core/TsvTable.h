#pragma once
// One table as a spreadsheet exports it: UTF-8, tab-separated, the first line
// holds the column names. Cells are kept raw and parsed when a typed accessor
// asks for them, so every error can name the file, the line and the column.
//
// Cell rules: ints in decimal, floats with a dot, bools TRUE / FALSE, arrays
// comma-separated in one cell (an empty cell is an empty array), strings with
// the escapes \n \t \\. A number or a bool must not be empty. A line that
// stops before a column leaves that cell absent: an absent string reads as
// empty (or as no value through OptionalString), an absent array as empty.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TsvTable;

// One data line of a table. Cheap to copy; valid while its table lives.
class TsvRow {
  public:
    TsvRow(const TsvTable& table, int index) : table_(&table), index_(index) {}

    int Index() const { return index_; }
    int LineNumber() const;

    std::string String(std::string_view column) const;
    std::optional<std::string> OptionalString(std::string_view column) const;
    int Int(std::string_view column) const;
    float Float(std::string_view column) const;
    bool Bool(std::string_view column) const;
    std::vector<std::string> StringArray(std::string_view column) const;
    std::vector<int> IntArray(std::string_view column) const;

    // The cells from the given column (0-based) to the end of this line, as strings.
    std::vector<std::string> StringsFrom(int firstColumn) const;

  private:
    struct Cell {
        const std::string* raw;  // null when the line stops before the column
        int column;              // 0-based
    };
    Cell At(std::string_view column) const;
    [[noreturn]] void Fail(const Cell& cell, const std::string& what) const;
    std::string Unescape(const Cell& cell, std::string_view text) const;

    const TsvTable* table_;
    int index_;
};

class TsvTable {
  public:
    // `source` names the table in error messages (usually its path).
    static TsvTable Parse(std::string_view text, std::string source);
    static TsvTable Load(const std::filesystem::path& file);

    const std::string& Source() const { return source_; }
    const std::vector<std::string>& Columns() const { return columns_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    TsvRow Row(int index) const { return TsvRow(*this, index); }

    // The header line read as a row of strings (the texts keep their
    // language names there).
    std::vector<std::string> HeaderStrings() const;

    // Where an error about this table points: "file:line:column: ".
    std::string Location(int line, int column) const;

  private:
    friend class TsvRow;
    std::optional<int> ColumnIndex(std::string_view name) const;

    std::string source_;
    std::vector<std::string> columns_;
    std::unordered_map<std::string, int> columnIndex_;
    std::vector<std::vector<std::string>> rows_;
};

// A table split into sheets: a folder with one file per sheet named
// "NN-<sheet name>.tsv", NN being the sheet index in two digits.
struct TsvSheet {
    std::string name;
    TsvTable table;

    // The sheets of the folder in index order. The indexes must run 00, 01, ...
    // without a gap, unless allowGaps: the text sheets' indexes only order them,
    // and leaving gaps lets each writer own a range of them. Other files of the
    // folder (no .tsv suffix) are ignored.
    static std::vector<TsvSheet> LoadFolder(const std::filesystem::path& folder,
                                            bool allowGaps = false);
};
