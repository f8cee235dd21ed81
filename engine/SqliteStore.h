#pragma once
// The game's save file: one SQLite database in WAL mode with a single table
//   CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)
// (type 0 int, 1 float stored from the 32-bit float, 2 string). Every write
// goes into an open transaction; Save() commits it durably and opens the
// next, so a crash loses at most the writes since the last Save() and never
// leaves a half-written store. Reads come from a copy held in memory.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore : public KeyValueStore {
  public:
    // Opens or creates the file (and its folder). A save that cannot be
    // written here (a read-only file or folder) or that another running copy
    // of the game holds is read and then kept in memory only: writeProblem()
    // says so. Throws StoreError with a readable reason when the file cannot
    // be read, is not a save, or is
    // damaged. A row is kept as the value it holds, whatever its type column
    // says (with a warning); only a row without a value is skipped.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path);
    // $XDG_DATA_HOME/misesaki/save.db, else ~/.local/share/misesaki/save.db.
    static std::filesystem::path DefaultPath();

    // Commits what is pending, as the platform does on an orderly exit.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool HasKey(const std::string& key) const override;
    std::optional<Type> TypeOf(const std::string& key) const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;
    WriteProblem writeProblem() const override { return problem_; }

    const std::filesystem::path& path() const { return path_; }

  private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    struct WriteRefused;

    explicit SqliteStore(std::filesystem::path path);

    bool writable() const { return problem_.kind == WriteProblem::Kind::None; }
    void ConnectWritable();
    void ConnectReadOnly(int refusedCode, const std::string& why);
    void ReadAllReadOnly(const std::string& name, int flags);
    void CheckIntegrity(bool writing);
    void Begin();
    // Throws WriteRefused for a code that refuses writing, else StoreError.
    [[noreturn]] void Refuse(int rc);
    void LoadRows();
    void LoadRow(sqlite3_stmt* row);
    Statement Prepare(const char* sql) const;
    bool TryExecute(const char* sql, const char* what);
    // Runs a prepared write whose parameters are bound; logs a failure.
    void RunWrite(sqlite3_stmt* statement, const std::string& key);
    void WriteRow(const std::string& key, Type type, auto bindValue);
    void EnsureTransaction();
    [[noreturn]] void Fail(const std::string& what) const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    Statement upsert_;
    Statement erase_;
    Statement eraseAll_;
    MemoryStore cache_;
    WriteProblem problem_;
};

}  // namespace engine
