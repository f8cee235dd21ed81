/*
 * Checks the store from two sides: through its own calls, and through separate raw SQLite
 * connections that see just what has reached the file. The usual path is to open a store, change
 * values, save, close it by leaving a block, and look at the file again. The close matters,
 * because a store opened while another holds the file can read but not write. The later tests fork
 * a child, to drop root's rights or to be killed, and judge the result in the parent.
 */
#include "engine/SqliteStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/Debug.h"

#include "support/TempDir.h"

namespace engine {
namespace {

class SqliteStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path file() const { return dir_.path() / "save.db"; }

    // Runs one statement on the file with a connection of its own, as a tool would.
    void Raw(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        // The message is copied and the connection closed before rc is checked, since a failed
        // ASSERT_EQ returns at once. It leaves this function only; the calling test goes on.
        std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    // Returns the first column of the first row as text. A statement that does not compile or
    // gives no row yields one marker text and an SQL NULL another, so neither passes for an empty
    // string.
    std::string RawText(const std::string& sql) const {
        sqlite3* db = nullptr;
        sqlite3_open(file().c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        std::string result = "<none>";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* value = sqlite3_column_text(statement, 0);
            result = value ? reinterpret_cast<const char*>(value) : "<null>";
        }
        // The order matters: sqlite3_close refuses to close a connection that still has an
        // unfinalized statement.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return result;
    }

    TempDir dir_;
};

TEST_F(SqliteStoreTest, ValuesSurviveSaveAndReopen) {
    {
        auto store = SqliteStore::Open(file());
        store->SetInt("day", 12);
        store->SetFloat("rate", 1.25f);
        store->SetString("flags", "AAEAAAD/////");
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
        store->Save();
        // The second save meets a row for day that is already on disk and has to replace 12 by 13.
        store->SetInt("day", 13);
        store->Save();
    }
    auto store = SqliteStore::Open(file());
    EXPECT_EQ(store->GetInt("day"), 13);
    EXPECT_EQ(store->GetFloat("rate"), 1.25f);
    EXPECT_EQ(store->GetString("flags"), "AAEAAAD/////");
    EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(SqliteStoreTest, FileHasTheDocumentedSchemaAndEncoding) {
    {
        auto store = SqliteStore::Open(file());
        store->SetInt("i", 7);
        store->SetFloat("f", 0.1f);
        // The quote would end a string literal if the value were pasted into SQL text. The last
        // check wants it back unchanged, from a table that still exists.
        store->SetString("s", "x'); DROP TABLE prefs; --");
        store->Save();
        EXPECT_EQ(RawText("PRAGMA journal_mode"), "wal");
    }
    EXPECT_EQ(RawText("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
    EXPECT_EQ(RawText("SELECT type || ':' || typeof(value) FROM prefs WHERE key = 'i'"),
              "0:integer");
    EXPECT_EQ(RawText("SELECT type || ':' || typeof(value) FROM prefs WHERE key = 'f'"), "1:real");
    // 0.1f widened to a double is about 0.100000001490, not the double nearest to 0.1, so the
    // comparison gives 0.
    EXPECT_EQ(RawText("SELECT value = CAST(0.1 AS REAL) FROM prefs WHERE key = 'f'"), "0")
        << "a float is stored from its 32-bit value, not from the decimal";
    EXPECT_EQ(RawText("SELECT type || ':' || value FROM prefs WHERE key = 's'"),
              "2:x'); DROP TABLE prefs; --");
}

TEST_F(SqliteStoreTest, WritesAreNotVisibleOnDiskBeforeSave) {
    auto store = SqliteStore::Open(file());
    store->SetInt("pending", 1);
    // The count of 0 also proves that the table exists before the first save; with no table the
    // query would not compile and a marker would come back.
    EXPECT_EQ(RawText("SELECT count(*) FROM prefs"), "0");
    store->Save();
    EXPECT_EQ(RawText("SELECT count(*) FROM prefs"), "1");
}

TEST_F(SqliteStoreTest, CreatesTheMissingFolder) {
    auto nested = dir_.path() / "a" / "b" / "save.db";
    SqliteStore::Open(nested)->Save();
    EXPECT_TRUE(std::filesystem::exists(nested));
}

TEST_F(SqliteStoreTest, DefaultPathFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(SqliteStore::DefaultPath(), "/data/home/misesaki/save.db");
    // An empty variable counts as unset and selects the folder below the home directory. Just the
    // end is compared, since the start depends on who runs the test.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_TRUE(SqliteStore::DefaultPath().string().ends_with("/.local/share/misesaki/save.db"));
    // The environment belongs to the whole process, so it is put back for later tests. The null
    // check keeps an unset variable apart from an empty one.
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

TEST_F(SqliteStoreTest, UnusableFilesGiveAClearError) {
    struct Case {
        const char* name;
        void (*prepare)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"not a database",
         [](const std::filesystem::path& p) { std::ofstream(p) << std::string(4096, 'z'); }},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"another table shape",
         [](const std::filesystem::path& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs(k TEXT)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        auto path = dir_.path() / c.name;
        c.prepare(path);
        try {
            SqliteStore::Open(path);
            ADD_FAILURE() << c.name << ": opened";
        } catch (const StoreError& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

// A row whose type column disagrees with its value keeps the value it holds,
// so that the reader can take a number by its value or fail on that key alone.
TEST_F(SqliteStoreTest, RowsKeepTheValueTheyHold) {
    // The temporary store creates the table and is destroyed at the end of the statement, before
    // the raw connection inserts rows.
    SqliteStore::Open(file())->Save();
    Raw("INSERT INTO prefs VALUES('good', 0, 5), ('textAsInt', 0, 'five'), "
        "('floatAsInt', 0, 480.0), ('huge', 0, 99999999999), ('strange', 9, 1), "
        "('blobString', 2, x'41ff'), ('intAsFloat', 1, 2), ('intAsString', 2, 7), "
        "('nothing', 0, NULL)");

    auto store = SqliteStore::Open(file());
    using T = KeyValueStore::Type;
    // The stored value outweighs the type column: type 0 with 'five' is a String, and 99999999999,
    // above the int limit of 2147483647, is a Float. The column still counts for intAsFloat, where
    // type 1 with the integer 2 gives a Float. A NULL value has no type.
    const struct {
        const char* key;
        std::optional<T> type;
    } cases[] = {
        {"good", T::Int},         {"textAsInt", T::String}, {"floatAsInt", T::Float},
        {"huge", T::Float},       {"strange", T::Int},      {"blobString", T::String},
        {"intAsFloat", T::Float}, {"intAsString", T::Int},  {"nothing", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(store->TypeOf(c.key), c.type) << c.key;
    EXPECT_EQ(store->GetInt("good"), 5);
    EXPECT_EQ(store->GetString("textAsInt"), "five");
    EXPECT_EQ(store->GetFloat("floatAsInt"), 480.0f);
    EXPECT_EQ(store->GetFloat("huge"), 99999999999.0f);
    EXPECT_EQ(store->GetString("blobString"), "A\xff");
    EXPECT_EQ(store->GetFloat("intAsFloat"), 2.0f);
}

// A second running copy reads the save but never writes it, and says why.
TEST_F(SqliteStoreTest, ASaveHeldByAnotherCopyIsReadAndNotWritten) {
    auto first = SqliteStore::Open(file());
    first->SetInt("coins", 480);
    first->Save();
    std::vector<std::string> logged;
    const int listener =
        Debug::AddListener([&](LogType, const std::string& m) { logged.push_back(m); });
    // Opened while first is still alive, so it must find the file taken, yet it can read the 480
    // that first has saved.
    auto second = SqliteStore::Open(file());
    EXPECT_EQ(first->writeProblem().kind, KeyValueStore::WriteProblem::Kind::None);
    EXPECT_EQ(second->writeProblem().kind, KeyValueStore::WriteProblem::Kind::InUse);
    EXPECT_NE(second->writeProblem().detail.find("in use by another running copy of the game"),
              std::string::npos);
    EXPECT_EQ(second->GetInt("coins"), 480);
    second->SetInt("coins", 1);
    second->Save();
    EXPECT_EQ(second->GetInt("coins"), 1);
    first->SetInt("tickets", 25);
    first->Save();
    // Both stores go before the log is examined, so that messages from closing are included, and
    // before the last Open, which needs the file to be free.
    first.reset();
    second.reset();
    Debug::RemoveListener(listener);
    for (const std::string& line : logged)
        EXPECT_EQ(line.find("failed"), std::string::npos) << line;
    auto again = SqliteStore::Open(file());
    EXPECT_EQ(again->GetInt("coins"), 480);
    EXPECT_EQ(again->GetInt("tickets"), 25);
}

// As another user than root, whose writes the file system always allows.
// Returns the exit code of fn, run in a child process.
int AsAnotherUser(const std::function<int()>& fn) {
    // A failed gtest check in the child would be recorded in its own copy of memory, so the
    // outcome travels as an exit code.
    pid_t child = fork();
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. Code 77 tells the caller that the switch was refused; a user other than root keeps
        // its id.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
        try {
            _exit(fn());
        } catch (...) {
            _exit(98);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// A save in a read-only file or folder, or where no folder can be made, is
// read as it is and play goes on: writes stay in memory, nothing is logged
// as failed, and the file is unchanged afterwards.
TEST_F(SqliteStoreTest, AnUnwritableSaveIsReadAndKeptInMemory) {
    const struct {
        const char* what;
        std::function<std::filesystem::path(const std::filesystem::path&)> prepare;
        int coins;
    } cases[] = {
        {"read-only file",
         [](const std::filesystem::path& folder) {
             std::filesystem::permissions(folder / "save.db", std::filesystem::perms(0444));
             return folder / "save.db";
         },
         480},
        {"read-only folder",
         [](const std::filesystem::path& folder) {
             // The file keeps its own permissions, but SQLite cannot create the side files of WAL
             // mode next to it.
             std::filesystem::permissions(folder, std::filesystem::perms(0555));
             return folder / "save.db";
         },
         480},
        {"no folder can be made",
         [](const std::filesystem::path& folder) { return folder / "save.db" / "sub" / "x.db"; },
         0},
    };
    std::filesystem::permissions(dir_.path(), std::filesystem::perms(0777));
    for (const auto& c : cases) {
        const std::filesystem::path folder = dir_.path() / c.what;
        const int code = AsAnotherUser([&] {
            std::filesystem::create_directory(folder);
            {
                // This store must be closed before the path is opened again below, or that Open
                // would report the file in use rather than unwritable.
                auto store = SqliteStore::Open(folder / "save.db");
                store->SetInt("coins", 480);
                store->Save();
            }
            const std::filesystem::path path = c.prepare(folder);
            int failures = 0;
            Debug::AddListener([&](LogType type, const std::string&) {
                if (type == LogType::Error) ++failures;
            });
            auto store = SqliteStore::Open(path);
            if (store->writeProblem().kind != KeyValueStore::WriteProblem::Kind::Unwritable)
                return 1;
            if (store->GetInt("coins") != c.coins) return 2;
            for (int i = 0; i < 50; ++i) store->SetInt("coins", i);
            store->Save();
            if (store->GetInt("coins") != 49 || failures != 0) return 3;
            return 0;
        });
        if (code == 77) GTEST_SKIP() << "cannot become another user";
        EXPECT_EQ(code, 0) << c.what;
        std::filesystem::permissions(folder, std::filesystem::perms(0777));
        if (std::filesystem::exists(folder / "save.db") &&
            std::filesystem::is_regular_file(folder / "save.db")) {
            std::filesystem::permissions(folder / "save.db", std::filesystem::perms(0666));
            EXPECT_EQ(SqliteStore::Open(folder / "save.db")->GetInt("coins"), 480) << c.what;
        }
    }
}

// A crash between two flushes keeps the first flush whole and nothing after it.
TEST_F(SqliteStoreTest, KilledProcessLosesOnlyTheUnflushedWrites) {
    // The child sends one byte when its unsaved writes are in place, so the kill cannot come too
    // early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto store = SqliteStore::Open(file());
        for (int i = 0; i < 200; ++i) store->SetInt("flushed" + std::to_string(i), i);
        store->SetString("text", "first");
        store->SetInt("deletedLater", 1);
        store->Save();
        store->SetString("text", "second");
        store->DeleteKey("deletedLater");
        for (int i = 0; i < 200; ++i) store->SetInt("unflushed" + std::to_string(i), i);
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(3);
        // Waits for the kill inside the block, so the store's destructor does not run. The loop
        // covers pause returning after a handled signal.
        for (;;) pause();
    }
    // Without this close the parent would hold a write end itself, and the read below would block
    // forever if the child died early; now it returns 0 and the test fails.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = SqliteStore::Open(file());
    // The default of -1 tells a missing key from flushed0, whose value is 0.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(store->GetInt("flushed" + std::to_string(i), -1), i);
    EXPECT_EQ(store->GetString("text"), "first");
    EXPECT_TRUE(store->HasKey("deletedLater"));
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(store->HasKey("unflushed" + std::to_string(i)));
}

}  // namespace
}  // namespace engine
