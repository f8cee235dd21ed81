/*
 * Mirrors a table of typed keys in memory and writes changes through to SQLite. Open first tries a
 * writable store: connect, check, load rows into cache_, prepare the writes, then take the write
 * lock. A WriteRefused on the way leads to a second, read-only store instead. Getters answer from
 * cache_ alone; setters change cache_ first and then, if writable() holds, run a prepared
 * statement inside the open transaction, which Save and the destructor commit. problem_ separates
 * the two modes and is set only in ConnectReadOnly.
 */
#include "engine/SqliteStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <limits>
#include <system_error>

#include "engine/Debug.h"

namespace engine {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "value)";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
// The conflict clause updates the type together with the value, so a key set as an int and later
// as a string does not keep the old type.
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kEraseAll = "DELETE FROM prefs";
// Immediate: the game is the only writer; a second one fails at once at open.
constexpr const char* kBegin = "BEGIN IMMEDIATE";
// How long to wait for a tool that reads the file at the same moment.
constexpr int kBusyTimeoutMs = 2000;

// SQLite hands back a null pointer for an SQL NULL, which std::string must not be built from.
std::string text(const unsigned char* value) {
    return value ? reinterpret_cast<const char*>(value) : "";
}

}  // namespace

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// An empty variable counts as unset. With neither variable the path is relative to the working
// directory: ./.local/share/misesaki/save.db.
std::filesystem::path SqliteStore::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / "misesaki" / "save.db";
}

// A step of opening for writing that the file or its folder refused, or
// that another writer holds: the save is then read without writing.
struct SqliteStore::WriteRefused {
    int code;
    std::string message;
};

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& path) {
    if (std::filesystem::is_directory(path)) {
        throw StoreError("the save path " + path.string() + " is a folder, not a file");
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(path));
    try {
        store->ConnectWritable();
        store->LoadRows();
        // Prepared only after ConnectWritable, because SQLite compiles a statement against tables
        // that already exist.
        store->upsert_ = store->Prepare(kUpsert);
        store->erase_ = store->Prepare(kErase);
        store->eraseAll_ = store->Prepare(kEraseAll);
        store->Begin();
        return store;
    } catch (const WriteRefused& refused) {
        // The first store stays alive until the return. No transaction is open on it, so its
        // destructor commits nothing.
        std::unique_ptr<SqliteStore> reader(new SqliteStore(path));
        reader->ConnectReadOnly(refused.code, refused.message);
        return reader;
    }
}

SqliteStore::SqliteStore(std::filesystem::path path) : path_(std::move(path)) {}

// The statements are finalized by hand because sqlite3_close refuses a connection that still has
// some, and the members' own destructors run only after this body. Autocommit is off exactly while
// a transaction is open.
SqliteStore::~SqliteStore() {
    if (db_ && writable() && !sqlite3_get_autocommit(db_)) TryExecute("COMMIT", "closing the save");
    upsert_.reset();
    erase_.reset();
    eraseAll_.reset();
    sqlite3_close(db_);
}

namespace {

// Codes that say the save can perhaps be read but not written here.
bool RefusesWriting(int rc) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR. Codes such as SQLITE_CORRUPT fall to the default and end as a
    // StoreError.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_AUTH:
            return true;
        default:
            return false;
    }
}

}  // namespace

void SqliteStore::Refuse(int rc) {
    // Copied into a string, since SQLite may overwrite its message at the next call on the
    // connection.
    const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    if (RefusesWriting(rc)) throw WriteRefused{rc, reason};
    Fail("cannot open");
}

void SqliteStore::ConnectWritable() {
    if (path_.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path_.parent_path(), ec);
        if (ec) throw WriteRefused{SQLITE_CANTOPEN, "no folder: " + ec.message()};
    }
    // A failed open usually still sets db_, so the handle has to be closed by the destructor in
    // that case too.
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) Refuse(rc);
    // The system opens a file it will not let us write read-only, silently.
    if (sqlite3_db_readonly(db_, "main") == 1) throw WriteRefused{SQLITE_READONLY, "read-only"};
    // Set before the first statement that touches the file, so that a short lock by another
    // process is waited out instead of refused.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // FULL makes each commit reach the disk before Save() returns.
    if ((rc = sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)))
        Refuse(rc);
    Statement mode = Prepare("PRAGMA journal_mode = WAL");
    if ((rc = sqlite3_step(mode.get())) != SQLITE_ROW) Refuse(rc);
    if (text(sqlite3_column_text(mode.get(), 0)) != "wal") {
        Debug::LogWarning("save " + path_.string() + ": WAL mode unavailable, using " +
                          text(sqlite3_column_text(mode.get(), 0)));
    }
    // Runs before the table is created, so a damaged file does not get a new table first.
    CheckIntegrity(true);
    if ((rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr))) Refuse(rc);
}

void SqliteStore::CheckIntegrity(bool writing) {
    Statement check = Prepare("PRAGMA quick_check");
    const int rc = sqlite3_step(check.get());
    // A lock or I/O error says nothing about damage. When writing, Refuse throws and Open falls
    // back to reading; when already reading, Fail ends the attempt. Any other error, or a first
    // row other than "ok", counts as damage.
    if (rc != SQLITE_ROW && RefusesWriting(rc)) {
        if (writing) Refuse(rc);
        Fail("cannot read");
    }
    if (rc != SQLITE_ROW || text(sqlite3_column_text(check.get(), 0)) != "ok") {
        throw StoreError("the save " + path_.string() + " is damaged (integrity check failed)");
    }
}

// Immediate: the game is the only writer; a second one is refused here.
void SqliteStore::Begin() {
    const int rc = sqlite3_exec(db_, kBegin, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Refuse(rc);
}

// Everything the save holds is read; writes then stay in memory.
void SqliteStore::ConnectReadOnly(int refusedCode, const std::string& why) {
    const int code = refusedCode & 0xff;
    // A second copy's Begin waits up to kBusyTimeoutMs, gets SQLITE_BUSY and ends here as InUse.
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        problem_ = {
            WriteProblem::Kind::InUse,
            "the save " + path_.string() + " is in use by another running copy of the game"};
    } else {
        problem_ = {WriteProblem::Kind::Unwritable,
                    "the save " + path_.string() + " cannot be written (" + why + ")"};
    }
    Debug::LogWarning(problem_.detail + "; progress will not be kept");
    // With no file the store starts empty and db_ stays null; problem_ is already set, so the
    // setters return before using db_.
    if (!std::filesystem::exists(path_)) return;
    try {
        ReadAllReadOnly(path_.string(), SQLITE_OPEN_READONLY);
    } catch (const StoreError&) {
        // A folder we may not write keeps a journaled save from being read
        // the usual way; as an unchanging file it still can be.
        sqlite3_close(db_);
        // The failed attempt's statements were locals, finalized during unwinding, so none of them
        // held up the close.
        db_ = nullptr;
        // Rows loaded before the failure are dropped, so the second read starts from an empty
        // cache.
        cache_.DeleteAll();
        // With immutable=1 SQLite takes no locks and needs no shared-memory file beside the save.
        // A failure here leaves Open as a StoreError.
        ReadAllReadOnly("file:" + path_.string() + "?immutable=1",
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
}

void SqliteStore::ReadAllReadOnly(const std::string& name, int flags) {
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) Fail("cannot read");
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    CheckIntegrity(false);
    // A database without the table counts as an empty save; preparing kSelectAll on it would fail,
    // and this connection cannot create the table.
    Statement table =
        Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (sqlite3_step(table.get()) != SQLITE_ROW) Fail("cannot read");
    if (sqlite3_column_int(table.get(), 0) == 1) LoadRows();
}

void SqliteStore::LoadRows() {
    Statement rows = Prepare(kSelectAll);
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) LoadRow(rows.get());
    // Anything but SQLITE_DONE means the loop stopped early, and a partly filled cache must not
    // pass for the whole save.
    if (rc != SQLITE_DONE) Fail("cannot read");
}

// The row's value is kept as what it holds, whatever its type column says:
// a reader that wants a number then gets one stored as the other numeric type
// by its value, and a clear error for anything else, instead of the key
// vanishing and taking its neighbours' meaning with it.
void SqliteStore::LoadRow(sqlite3_stmt* row) {
    const std::string key = text(sqlite3_column_text(row, 0));
    const int type =
        sqlite3_column_type(row, 1) == SQLITE_INTEGER ? sqlite3_column_int(row, 1) : -1;
    // Asked before the value is read, because a converting column call can leave the reported type
    // undefined.
    const int storage = sqlite3_column_type(row, 2);
    auto warn = [&](const char* what) {
        Debug::LogWarning("save " + path_.string() + ": key \"" + key + "\" " + what);
    };
    // With -1 the mismatch warnings below stay silent, as the row has already had its own.
    const int expected = type == static_cast<int>(Type::Int)      ? SQLITE_INTEGER
                         : type == static_cast<int>(Type::Float)  ? SQLITE_FLOAT
                         : type == static_cast<int>(Type::String) ? SQLITE_TEXT
                                                                  : -1;
    if (expected == -1) warn("has an unknown type; read as what it holds");
    switch (storage) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (expected != SQLITE_INTEGER && expected != SQLITE_FLOAT && expected != -1) {
                warn("holds a number where text belongs");
            }
            // Checked before narrowing: 3000000000 exceeds 2147483647, so it is kept as the float
            // 3e9 instead of a changed int. Larger values may round, as a float holds 24
            // significant bits.
            if (value < std::numeric_limits<int>::min() ||
                value > std::numeric_limits<int>::max()) {
                warn("holds an integer beyond an int; read as a float");
                return cache_.SetFloat(key, static_cast<float>(value));
            }
            if (expected == SQLITE_FLOAT) return cache_.SetFloat(key, static_cast<float>(value));
            return cache_.SetInt(key, static_cast<int>(value));
        }
        case SQLITE_FLOAT:
            if (expected != SQLITE_FLOAT && expected != -1) warn("holds a float");
            return cache_.SetFloat(key, static_cast<float>(sqlite3_column_double(row, 2)));
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            if (expected != SQLITE_TEXT && expected != -1)
                warn("holds text where a number belongs");
            {
                // Pointer plus length keeps zero bytes inside the text. A zero-length blob comes
                // back as a null pointer, hence the empty-string branch.
                const void* bytes = sqlite3_column_blob(row, 2);
                const int size = sqlite3_column_bytes(row, 2);
                return cache_.SetString(key, bytes ? std::string(static_cast<const char*>(bytes),
                                                                 static_cast<size_t>(size))
                                                   : std::string());
            }
        default:
            warn("holds no value; skipped");
            return;
    }
}

SqliteStore::Statement SqliteStore::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) Fail("cannot read");
    return Statement(statement);
}

// Logs instead of throwing, because the destructor and the writes of a running game go through it;
// Refuse and Fail serve opening.
bool SqliteStore::TryExecute(const char* sql, const char* what) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Debug::LogError("save " + path_.string() + ": " + what + " failed: " + sqlite3_errmsg(db_));
    return false;
}

void SqliteStore::Fail(const std::string& what) const {
    // SQLite leaves the handle null only when it could not allocate it.
    std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    throw StoreError(what + " the save " + path_.string() + ": " + reason);
}

void SqliteStore::EnsureTransaction() {
    // SQLite rolls a transaction back by itself on some errors (a full disk);
    // later writes must not fall into autocommit one by one.
    if (sqlite3_get_autocommit(db_)) TryExecute(kBegin, "opening a transaction");
}

void SqliteStore::RunWrite(sqlite3_stmt* statement, const std::string& key) {
    EnsureTransaction();
    if (sqlite3_step(statement) != SQLITE_DONE) {
        Debug::LogError("save " + path_.string() + ": writing \"" + key +
                        "\" failed: " + sqlite3_errmsg(db_));
    }
    // Done after a failure too: SQLite rejects new bindings on a statement that was stepped but
    // not reset. The cache keeps the new value even if the row was not written.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

// bindValue receives the statement and the index of the value parameter. SetInt("coins", 5) binds
// ?1 = "coins", ?2 = 0 and ?3 = 5. SQLITE_TRANSIENT makes SQLite copy the bytes while binding.
void SqliteStore::WriteRow(const std::string& key, Type type, auto bindValue) {
    sqlite3_stmt* statement = upsert_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 2, static_cast<int>(type));
    bindValue(statement, 3);
    RunWrite(statement, key);
}

bool SqliteStore::HasKey(const std::string& key) const {
    return cache_.HasKey(key);
}

std::optional<KeyValueStore::Type> SqliteStore::TypeOf(const std::string& key) const {
    return cache_.TypeOf(key);
}

int SqliteStore::GetInt(const std::string& key, int fallback) const {
    return cache_.GetInt(key, fallback);
}

float SqliteStore::GetFloat(const std::string& key, float fallback) const {
    return cache_.GetFloat(key, fallback);
}

std::string SqliteStore::GetString(const std::string& key, const std::string& fallback) const {
    return cache_.GetString(key, fallback);
}

void SqliteStore::SetInt(const std::string& key, int value) {
    cache_.SetInt(key, value);
    if (!writable()) return;
    WriteRow(key, Type::Int, [value](sqlite3_stmt* s, int i) { sqlite3_bind_int(s, i, value); });
}

void SqliteStore::SetFloat(const std::string& key, float value) {
    cache_.SetFloat(key, value);
    if (!writable()) return;
    WriteRow(key, Type::Float, [value](sqlite3_stmt* s, int i) {
        // Every float fits a double exactly, so the cast back in LoadRow restores the same number.
        sqlite3_bind_double(s, i, static_cast<double>(value));
    });
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    cache_.SetString(key, value);
    if (!writable()) return;
    WriteRow(key, Type::String, [&value](sqlite3_stmt* s, int i) {
        sqlite3_bind_text(s, i, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

void SqliteStore::DeleteKey(const std::string& key) {
    cache_.DeleteKey(key);
    if (!writable()) return;
    sqlite3_bind_text(erase_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    RunWrite(erase_.get(), key);
}

void SqliteStore::DeleteAll() {
    cache_.DeleteAll();
    if (!writable()) return;
    // The "*" only names the write in the error log; the statement has no parameters.
    RunWrite(eraseAll_.get(), "*");
}

void SqliteStore::Save() {
    if (!writable()) return;
    // If the commit fails because the file is busy, the transaction stays open, EnsureTransaction
    // does nothing and the writes wait for the next Save.
    if (!sqlite3_get_autocommit(db_)) TryExecute("COMMIT", "flushing the save");
    EnsureTransaction();
}

}  // namespace engine
