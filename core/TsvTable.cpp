/*
 * Cuts tab-separated text into rows of raw cells and converts them on request. Load reads a file
 * whole and hands it to Parse, which checks the encoding, indexes the header names and stores the
 * cells of each further line. A TsvRow accessor finds its cell through At, then converts the text;
 * Fail turns a bad value into a DataError that carries its position. LoadFolder runs Load on each
 * sheet file in index order, so one bad sheet stops the whole folder.
 */
#include "core/TsvTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "core/DataError.h"

namespace {

// Left in place, these three bytes would become part of the first column's name, and a lookup of
// that name would fail.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// n tabs give n + 1 cells: "a", tab, tab, "b" gives "a", "" and "b", and an empty line gives one
// empty cell.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

// Byte offset of the first byte that breaks UTF-8, or npos.
size_t FindBadUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        // char may be signed, so without the cast bytes from 0x80 up could compare as negative and
        // pass for ASCII.
        auto lead = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        if (lead < 0x80) {
            extra = 0;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // The range starts at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms of
            // ASCII characters.
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
        } else {
            return i;
        }
        for (size_t k = 1; k <= extra; ++k) {
            // A sequence cut off by the end of the text is as bad as a wrong continuation byte;
            // both report the offset of the lead byte.
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return i;
        }
        i += extra + 1;
    }
    return std::string_view::npos;
}

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The parts are views into `s`, which must outlive them. An empty `s` gives one empty part, not
// none, so the array accessors test for an empty cell first.
std::vector<std::string_view> SplitCommas(std::string_view s) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t comma = s.find(',', start);
        parts.push_back(
            TrimSpaces(s.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

std::optional<int> ParseInt(std::string_view s) {
    int value = 0;
    // from_chars takes neither a plus sign nor leading spaces and stops at the first foreign
    // character: "12a" yields 12 with `end` at the "a", so the comparison with the end of the text
    // rejects it. 2147483648 fails through `ec`.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Replaces the escapes \n \t \\; `fail` reports anything else after a backslash.
template <class Fail>
std::string UnescapeText(std::string_view text, Fail&& fail) {
    // Each escape turns two characters into one, so the result never outgrows the input and one
    // reservation is enough.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // '\0' marks that nothing follows the backslash.
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (next) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                // Both callers pass a `fail` that throws, so a bad escape ends the conversion
                // here.
                fail(next == '\0'
                         ? std::string("a lone backslash ends the cell")
                         : "unknown escape \\" + std::string(1, next) + " (use \\n, \\t or \\\\)");
        }
        // Steps over the character after the backslash as well. Otherwise two backslashes and an
        // "n" would read as a backslash and a newline instead of a backslash and "n".
        ++i;
    }
    return out;
}

}  // namespace

// ---- TsvTable ---------------------------------------------------------------

TsvTable TsvTable::Parse(std::string_view text, std::string source) {
    TsvTable table;
    // Set before any check, since Location puts it into every error raised below.
    table.source_ = std::move(source);
    if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());

    std::vector<std::string_view> lines;
    size_t start = 0;
    // A final newline adds no extra line: "a\nb\n" gives two. Blank lines in between are kept,
    // because row numbers are turned back into line numbers by counting.
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        // Files with CRLF line ends would otherwise carry a '\r' in the last cell of each line.
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    if (lines.empty()) throw DataError(table.Location(1, 1) + "the file is empty (no header line)");

    for (size_t i = 0; i < lines.size(); ++i) {
        if (size_t bad = FindBadUtf8(lines[i]); bad != std::string_view::npos) {
            // The column is one more than the tabs before the bad byte: with one tab ahead of it,
            // the error points at column 2.
            int column =
                1 + static_cast<int>(std::count(lines[i].begin(), lines[i].begin() + bad, '\t'));
            throw DataError(table.Location(static_cast<int>(i) + 1, column) + "not valid UTF-8");
        }
    }

    // The names stay raw, escapes included, and lookups compare with this raw form; only
    // HeaderStrings unescapes them.
    table.columns_ = SplitCells(lines[0]);
    for (size_t c = 0; c < table.columns_.size(); ++c) {
        const std::string& name = table.columns_[c];
        if (name.empty()) continue;  // an unnamed column holds notes nobody reads
        // emplace refuses a name that is already there, which is how a duplicate shows.
        if (!table.columnIndex_.emplace(name, static_cast<int>(c)).second) {
            throw DataError(table.Location(1, static_cast<int>(c) + 1) + "column " + name +
                            " appears twice");
        }
    }

    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> cells = SplitCells(lines[i]);
        // Spreadsheets sometimes export empty cells past the last column.
        while (cells.size() > table.columns_.size() && cells.back().empty()) cells.pop_back();
        // What is left over here ends in a cell with content. Under a three-column header, five
        // cells with the last two empty were cut to three and pass.
        if (cells.size() > table.columns_.size()) {
            throw DataError(table.Location(static_cast<int>(i) + 1,
                                           static_cast<int>(table.columns_.size()) + 1) +
                            "the line has " + std::to_string(cells.size()) +
                            " cells but the header names " + std::to_string(table.columns_.size()) +
                            " columns");
        }
        if (lines[i].empty()) cells.clear();  // an empty line: every cell absent
        // Blank lines are stored too, so line i of the file stays row i - 1.
        table.rows_.push_back(std::move(cells));
    }
    return table;
}

TsvTable TsvTable::Load(const std::filesystem::path& file) {
    // Binary mode hands the bytes to Parse unchanged; it deals with '\r' itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string() + ": cannot open the table");
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit of `text`, not of `in`, so it gets past this test and Parse
    // reports it as empty.
    if (in.bad()) throw DataError(file.string() + ": cannot read the table");
    return Parse(text.str(), file.string());
}

std::vector<std::string> TsvTable::HeaderStrings() const {
    std::vector<std::string> out;
    for (size_t c = 0; c < columns_.size(); ++c) {
        out.push_back(UnescapeText(columns_[c], [&](const std::string& what) {
            throw DataError(Location(1, static_cast<int>(c) + 1) + what);
        }));
    }
    return out;
}

std::string TsvTable::Location(int line, int column) const {
    return source_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
}

std::optional<int> TsvTable::ColumnIndex(std::string_view name) const {
    auto it = columnIndex_.find(std::string(name));
    if (it == columnIndex_.end()) return std::nullopt;
    return it->second;
}

// ---- TsvRow -----------------------------------------------------------------

int TsvRow::LineNumber() const {
    return index_ + 2;
}

TsvRow::Cell TsvRow::At(std::string_view column) const {
    std::optional<int> index = table_->ColumnIndex(column);
    if (!index) {
        throw DataError(table_->Location(1, 1) + "the header has no column " + std::string(column));
    }
    // Row does not check its index, so a bad one shows up here as std::out_of_range, not as a
    // DataError.
    const std::vector<std::string>& cells = table_->rows_.at(index_);
    const std::string* raw = *index < static_cast<int>(cells.size()) ? &cells[*index] : nullptr;
    return Cell{raw, *index};
}

// Cells come from At or StringsFrom, and Parse keeps rows no wider than the header, so the column
// always has an entry in `columns_`. Cell columns count from 0, reported ones from 1.
void TsvRow::Fail(const Cell& cell, const std::string& what) const {
    throw DataError(table_->Location(LineNumber(), cell.column + 1) +
                    table_->columns_[cell.column] + ": " + what);
}

std::string TsvRow::Unescape(const Cell& cell, std::string_view text) const {
    return UnescapeText(text, [&](const std::string& what) { Fail(cell, what); });
}

std::string TsvRow::String(std::string_view column) const {
    // Absent and empty cells become the same here; a caller that must tell them apart uses
    // OptionalString.
    return OptionalString(column).value_or(std::string());
}

std::optional<std::string> TsvRow::OptionalString(std::string_view column) const {
    Cell cell = At(column);
    if (!cell.raw) return std::nullopt;
    return Unescape(cell, *cell.raw);
}

int TsvRow::Int(std::string_view column) const {
    Cell cell = At(column);
    // An absent cell is read as empty text, so both end in the same error.
    std::string_view text = cell.raw ? TrimSpaces(*cell.raw) : std::string_view();
    if (text.empty()) Fail(cell, "empty cell, an integer is needed (e.g. 0 or -1)");
    std::optional<int> value = ParseInt(text);
    if (!value) Fail(cell, Quoted(text) + " is not a 32-bit integer");
    // Fail never returns, so `value` holds a number here.
    return *value;
}

float TsvRow::Float(std::string_view column) const {
    Cell cell = At(column);
    std::string_view text = cell.raw ? TrimSpaces(*cell.raw) : std::string_view();
    if (text.empty()) Fail(cell, "empty cell, a number is needed");
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::fixed | std::chars_format::scientific);
    // from_chars ignores the locale, so "1,5" stops at the comma and is refused. It does accept
    // "inf" and "nan", which the isfinite test turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        Fail(cell, Quoted(text) + " is not a number (write decimals with a dot)");
    }
    return value;
}

bool TsvRow::Bool(std::string_view column) const {
    Cell cell = At(column);
    std::string_view text = cell.raw ? TrimSpaces(*cell.raw) : std::string_view();
    // The match is exact after trimming: "True" or "1" is an error.
    if (text == "TRUE") return true;
    if (text == "FALSE") return false;
    // No return follows because Fail is marked noreturn.
    Fail(cell, text.empty() ? std::string("empty cell, TRUE or FALSE is needed")
                            : Quoted(text) + " is not TRUE or FALSE");
}

std::vector<std::string> TsvRow::StringArray(std::string_view column) const {
    Cell cell = At(column);
    std::vector<std::string> out;
    if (!cell.raw || cell.raw->empty()) return out;
    // The cell is split before it is unescaped, so a comma always separates and no escape can put
    // one inside an element.
    for (std::string_view part : SplitCommas(*cell.raw)) out.push_back(Unescape(cell, part));
    return out;
}

std::vector<int> TsvRow::IntArray(std::string_view column) const {
    Cell cell = At(column);
    std::vector<int> out;
    // A cell of spaces counts as empty. Past this test each part must be a number: "3, -1" gives 3
    // and -1, while "3," fails on its empty second part.
    if (!cell.raw || TrimSpaces(*cell.raw).empty()) return out;
    for (std::string_view part : SplitCommas(*cell.raw)) {
        std::optional<int> value = ParseInt(part);
        if (!value) Fail(cell, Quoted(part) + " in the list is not a 32-bit integer");
        out.push_back(*value);
    }
    return out;
}

std::vector<std::string> TsvRow::StringsFrom(int firstColumn) const {
    const std::vector<std::string>& cells = table_->rows_.at(index_);
    std::vector<std::string> out;
    // `firstColumn` must not be negative. One past the end of the line gives an empty result, and
    // a line that stops early gives fewer strings than the header has columns.
    for (int c = firstColumn; c < static_cast<int>(cells.size()); ++c) {
        out.push_back(Unescape(Cell{&cells[c], c}, cells[c]));
    }
    return out;
}

// ---- TsvSheet ---------------------------------------------------------------

std::vector<TsvSheet> TsvSheet::LoadFolder(const std::filesystem::path& folder, bool allowGaps) {
    // With an error code, a path that cannot be examined also counts as no folder and gives a
    // DataError rather than a filesystem exception.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        throw DataError(folder.string() + ": the sheet folder does not exist");
    }
    static const std::regex kSheetName(R"(([0-9]{2})-(.+)\.tsv)");
    // Directory order is unspecified; the map sorts the sheets by index.
    std::map<int, std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".tsv") continue;
        std::smatch m;
        // A misnamed .tsv file is an error, not skipped, so a typing slip cannot make a sheet
        // vanish unnoticed.
        if (!std::regex_match(name, m, kSheetName)) {
            throw DataError(entry.path().string() + ": a sheet file is named NN-<sheet name>.tsv");
        }
        int index = std::stoi(m[1]);
        if (!files.emplace(index, entry.path()).second) {
            throw DataError(entry.path().string() + ": sheet index " + m[1].str() + " is used by " +
                            files[index].filename().string() + " too");
        }
    }
    std::vector<TsvSheet> sheets;
    for (const auto& [index, path] : files) {
        // The number of sheets loaded so far is the next index expected. With 00, 01 and 03, the
        // size is 2 when 03 comes up, so sheet 2 is reported missing.
        if (!allowGaps && index != static_cast<int>(sheets.size())) {
            throw DataError(path.string() + ": sheet " + std::to_string(sheets.size()) +
                            " is missing before it (sheet indexes run 00, 01, ... without a gap)");
        }
        std::string file = path.filename().string();
        // Drops "NN-" (3) and ".tsv" (4): "03-Items.tsv" has 12 characters, which leaves the 5 of
        // "Items".
        std::string name = file.substr(3, file.size() - 3 - 4);
        sheets.push_back(TsvSheet{name, TsvTable::Load(path)});
    }
    return sheets;
}
