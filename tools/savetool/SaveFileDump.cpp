/*
 * Reads the prefs table of an SQLite file and streams each row out as one line of JSON. The
 * connection and the statement sit in unique_ptrs with SQLite deleters, so a thrown error releases
 * them too. A value that cannot be decoded does not stop the dump: it gets an error in its own
 * line and raises the count Print returns, whereas trouble with the file itself is thrown.
 */
#include "SaveFileDump.h"

#include <sqlite3.h>

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "SaveValueJson.h"
#include "core/SaveDataError.h"

using Json = nlohmann::ordered_json;

namespace {

// The store's type column.
enum StoredType { kInt = 0, kFloat = 1, kString = 2 };

// How long to wait while the game commits to the same file.
constexpr int kBusyTimeoutMs = 2000;

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

std::unique_ptr<sqlite3, CloseDatabase> OpenReadOnly(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path)) {
        throw std::runtime_error("no save file at " + path.string());
    }
    sqlite3* raw = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // Owned before the status is checked, because SQLite usually hands back a handle even when
    // opening fails, and that handle must be closed. It is null when memory ran out, hence the
    // second way to get a message.
    std::unique_ptr<sqlite3, CloseDatabase> db(raw);
    if (status != SQLITE_OK) {
        throw std::runtime_error("cannot open " + path.string() + ": " +
                                 (db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(status)));
    }
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    return db;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = sqlite3_column_text(row, column);
    // The length comes from SQLite, so text with zero bytes inside stays whole. A NULL column
    // becomes an empty string.
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                : std::string();
}

// The float the store holds, in its shortest exact decimal form.
double ShortestFloat(double stored) {
    char text[32];
    // Converting as float finds the fewest digits that read back as the same float: 0.1f, held as
    // the double 0.10000000149011612, comes out as 0.1.
    const auto [end, error] = std::to_chars(text, text + sizeof text, static_cast<float>(stored));
    return error == std::errc() ? std::stod(std::string(text, end)) : stored;
}

void AddStringValue(Json& line, const std::string& text, int& failures) {
    line["value"] = text;
    // Plain text stops here. Text that looks serialized but fails to decode keeps its raw value
    // beside the error.
    if (!SaveValueJson::LooksSerialized(text)) return;
    try {
        line["decoded"] = SaveValueJson::Decode(text);
    } catch (const SaveDataError& error) {
        line["error"] = error.what();
        ++failures;
    }
}

Json LineOf(sqlite3_stmt* row, int& failures) {
    Json line;
    line["key"] = ColumnText(row, 0);
    switch (sqlite3_column_int(row, 1)) {
        case kInt:
            line["type"] = "int";
            line["value"] = sqlite3_column_int64(row, 2);
            break;
        case kFloat:
            line["type"] = "float";
            line["value"] = ShortestFloat(sqlite3_column_double(row, 2));
            break;
        case kString:
            line["type"] = "string";
            AddStringValue(line, ColumnText(row, 2), failures);
            break;
        default:
            line["error"] = "unknown type " + std::to_string(sqlite3_column_int(row, 1));
            ++failures;
    }
    return line;
}

}  // namespace

int SaveFileDump::Print(const std::filesystem::path& path, std::ostream& out) {
    const auto db = OpenReadOnly(path);
    sqlite3_stmt* raw = nullptr;
    // This is also the test for a save: opening does not read the content, so a file that is no
    // database, or lacks the prefs table, fails here.
    if (sqlite3_prepare_v2(db.get(), "SELECT key, type, value FROM prefs ORDER BY key", -1, &raw,
                           nullptr) != SQLITE_OK) {
        throw std::runtime_error(path.string() + " is not a save: " + sqlite3_errmsg(db.get()));
    }
    // Declared after db and so destroyed first; sqlite3_close refuses to close a connection that
    // still has statements.
    const std::unique_ptr<sqlite3_stmt, FinalizeStatement> rows(raw);
    int failures = 0;
    int status;
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
        // The replace handler turns invalid UTF-8 into U+FFFD, where the default one would throw
        // and end the dump.
        out << LineOf(rows.get(), failures).dump(-1, ' ', false, Json::error_handler_t::replace)
            << '\n';
    }
    // Any status but a row ends the loop. Only SQLITE_DONE means the table was read to its end, so
    // a lasting lock is not mistaken for a short save.
    if (status != SQLITE_DONE) {
        throw std::runtime_error("reading " + path.string() +
                                 " failed: " + sqlite3_errmsg(db.get()));
    }
    return failures;
}
