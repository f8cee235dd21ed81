// Damaged saves played as a player meets them: launched, played a little,
// quit and launched again. Each damage costs what it damaged and nothing
// else, and a save that cannot be written says so once at the start.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/DayManager.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Text.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"
#include "visitors/CharacterManager.h"

namespace {

// What a player would miss: the counts, the characters met and the day.
struct Progress {
    // The defaults repeat exactly what PlayedSave leaves behind, so a default-built Progress means
    // that nothing was lost. kAll and With both rest on this; a number changed here has to be
    // changed in PlayedSave too.
    int coins = 480;
    int tickets = 25;
    int met = 9;
    int day = 12;
};

// Reads the counts from the state dump, so the tests compare what the running game reports and not
// the members they set themselves.
Progress Shown(GameHarness& game) {
    Progress p;
    p.coins = game.Value("/GameManager/nowCoin").get<int>();
    p.tickets = game.Value("/GameManager/nowLotteryTicket").get<int>();
    // The default is nine, so the counter has to be cleared before the loop adds to it; otherwise
    // a full roster of nine would be reported as 18.
    p.met = 0;
    for (const auto& record : game.Value("/characters/charaInfoList"))
        p.met += record["isGet"].get<bool>() ? 1 : 0;
    p.day = game.Value("/DayManager/day").get<int>();
    return p;
}

// The four checks are non-fatal, so one damaged save reports each count that went wrong, and the
// text in when names the case and the launch.
void ExpectProgress(GameHarness& game, const Progress& want, const std::string& when) {
    const Progress got = Shown(game);
    EXPECT_EQ(got.coins, want.coins) << when;
    EXPECT_EQ(got.tickets, want.tickets) << when;
    // Visitors of the time away may meet more; none is ever forgotten.
    EXPECT_GE(got.met, want.met) << when;
    EXPECT_EQ(got.day, want.day) << when;
}

// A summer under way: 480 coins, 25 tickets, nine characters met, day 12,
// visitors at the shop; saved by quitting.
engine::MemoryStore PlayedSave() {
    GameHarness game;
    // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and so cannot
    // be used in a function that returns one.
    EXPECT_TRUE(game.Launch());
    GameManager::instance().nowCoin = 480;
    GameManager::instance().nowLotteryTicket = 25;
    CharacterManager& roster = CharacterManager::instance();
    // Marks ids 0 to 8, which are the nine characters that Progress expects as met.
    for (int id = 0; id < 9; ++id) roster.charaInfoList[id].isGet = true;
    DayManager::instance().day = 12;
    // Time passes before the quit so that visitors can arrive and become part of the save.
    game.Wait(70);
    // The quit writes the save, so it has to come before the store is handed out; the store is
    // returned by value and outlives this harness.
    EXPECT_TRUE(game.Quit());
    return game.store();
}

using Damage = std::function<void(engine::MemoryStore&)>;

// One row of the table: a change made to a good save, and what the player should see after each of
// the two launches. The text in what appears in the failure messages.
struct DamagedSave {
    const char* what;
    Damage damage;
    Progress first;   // after the launch on the damaged save
    Progress second;  // after quitting and launching again
};

class DamagedSaveTable : public testing::TestWithParam<DamagedSave> {};

// Each damaged save is launched, played a little, quit and launched again:
// what the damage did not touch survives both launches unchanged.
TEST_P(DamagedSaveTable, CostsOnlyWhatItDamaged) {
    // Built once, by the first case that runs, and shared by the others. It stands before the
    // harness below, so the game that PlayedSave runs is over before this one begins.
    static const engine::MemoryStore played = PlayedSave();
    const DamagedSave& c = GetParam();
    GameHarness game;
    // Each case damages its own copy, so the shared save stays as it was for the next row. The
    // damage has to be in place before Launch, which reads the store.
    game.store() = played;
    c.damage(game.store());
    ASSERT_TRUE(game.Launch());
    ExpectProgress(game, c.first, std::string(c.what) + ", first launch");
    // Visitors restored from the save and those of the time away share the shop, and together they
    // may not exceed five.
    const int standing = game.Value("/visitors").size();
    EXPECT_LE(standing, 5) << c.what;
    game.Wait(5);
    // The second launch reads what the first one saved, so a repair that held only in memory, or a
    // loss that shows up only after saving, is caught here.
    ASSERT_TRUE(game.Relaunch());
    ExpectProgress(game, c.second, std::string(c.what) + ", second launch");
    EXPECT_EQ(game.Value("/GameManager/loaded"), true);
}

const Progress kAll;

// Starts from the undamaged progress and changes only what a case loses: setting coins to 300
// gives 300 coins, 25 tickets, nine met and day 12, so the other three counts are still checked.
Progress With(std::function<void(Progress&)> change) {
    Progress p;
    change(p);
    return p;
}

// Rows with kAll are damages the player must not notice. The others pin the replacement value:
// coins that are missing or of the wrong type come back as 300, negative counts become 0, and the
// day is held within 1 to 31, so 999 gives 31 and -3 gives 1. In each row both launches expect the
// same, since a repaired value has to stay put.
INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedSaveTable,
    testing::Values(
        DamagedSave{"LastSave Maybe", [](auto& s) { s.SetString("LastSave", "Maybe"); }, kAll,
                    kAll},
        DamagedSave{"end time unparsable",
                    [](auto& s) { s.SetString("dayManager_gameEndTime", "Sat Aug 1 2026"); }, kAll,
                    kAll},
        DamagedSave{"end time empty", [](auto& s) { s.SetString("dayManager_gameEndTime", ""); },
                    kAll, kAll},
        DamagedSave{"end time in the year 9999",
                    [](auto& s) { s.SetString("dayManager_gameEndTime", "9999/08/01 10:00:00"); },
                    kAll, kAll},
        DamagedSave{"stamp not a number", [](auto& s) { s.SetString("TimeManagertime", "soon"); },
                    kAll, kAll},
        DamagedSave{"stamp beyond the clock",
                    [](auto& s) { s.SetString("TimeManagertime", "-9223372036854775808"); }, kAll,
                    kAll},
        DamagedSave{"stamp 0, two thousand years away",
                    [](auto& s) { s.SetString("TimeManagertime", "0"); }, kAll, kAll},
        DamagedSave{"night flag perhaps",
                    [](auto& s) { s.SetString("dayManager_isNightEvent", "perhaps"); }, kAll, kAll},
        DamagedSave{"coins as a float", [](auto& s) { s.SetFloat("gameManager_nowCoin", 480.0f); },
                    kAll, kAll},
        DamagedSave{"coins as text", [](auto& s) { s.SetString("gameManager_nowCoin", "480"); },
                    With([](auto& p) { p.coins = 300; }), With([](auto& p) { p.coins = 300; })},
        DamagedSave{"coins missing", [](auto& s) { s.DeleteKey("gameManager_nowCoin"); },
                    With([](auto& p) { p.coins = 300; }), With([](auto& p) { p.coins = 300; })},
        DamagedSave{"coins -5", [](auto& s) { s.SetInt("gameManager_nowCoin", -5); },
                    With([](auto& p) { p.coins = 0; }), With([](auto& p) { p.coins = 0; })},
        DamagedSave{"tickets -100", [](auto& s) { s.SetInt("gameManager_nowLotteryTicket", -100); },
                    With([](auto& p) { p.tickets = 0; }), With([](auto& p) { p.tickets = 0; })},
        DamagedSave{"day 999", [](auto& s) { s.SetInt("dayManager_day", 999); },
                    With([](auto& p) { p.day = 31; }), With([](auto& p) { p.day = 31; })},
        DamagedSave{"day -3", [](auto& s) { s.SetInt("dayManager_day", -3); },
                    With([](auto& p) { p.day = 1; }), With([](auto& p) { p.day = 1; })},
        DamagedSave{"one character at two points",
                    [](auto& s) {
                        // The same character id is written under two point keys, 0 and 5. Sorting
                        // that out may cost none of the progress.
                        s.SetInt("createCharaList_charaID0", 1);
                        s.SetInt("createCharaList_charaID5", 1);
                    },
                    kAll, kAll},
        DamagedSave{"spawner span 0",
                    [](auto& s) { s.SetFloat("CharaCreateExecObjexecSpan", 0.0f); }, kAll, kAll},
        DamagedSave{"spawner time 1e12",
                    [](auto& s) { s.SetFloat("CharaCreateExecObjtime", 1e12f); }, kAll, kAll},
        DamagedSave{"character records damaged",
                    [](auto& s) { s.SetString("charaInfoList", "AAEAAAD/////AQ=="); },
                    With([](auto& p) { p.met = 1; }), With([](auto& p) { p.met = 1; })}));

// The spawner brought back to its preset sends visitors again.
TEST(DamagedSaveScenario, ASpawnerWithADamagedSpanSendsVisitorsAgain) {
    GameHarness game;
    ASSERT_TRUE(game.Launch());
    game.Wait(5);
    ASSERT_TRUE(game.Quit());
    // Changed between the quit and the next launch, while no game is running that could write the
    // key again.
    game.store().SetFloat("CharaCreateExecObjexecSpan", -30.0f);
    ASSERT_TRUE(game.Launch());
    EXPECT_EQ(game.Value("/executors/0/execSpan"), 30.0);
    // 95 is a little more than three spans of 30, which leaves room for the two visitors asked for
    // below even if one span brings nobody.
    game.Wait(95);
    EXPECT_GE(game.Value("/visitors").size(), 2u);
}

// A broken cell of the character table stops the roster's load only: the
// rest of the save loads and is saved as usual, the roster's keys stay as
// they were, and once the table is mended the characters are all back.
TEST(DamagedSaveScenario, ABrokenCharacterTableCostsTheRosterNothingOnceMended) {
    const engine::MemoryStore played = PlayedSave();
    // The table is broken in a copy of the data folder, so the game's own tables stay untouched
    // for the other tests.
    TempDir broken;
    std::filesystem::copy(engine::Paths::data(), broken.path() / "data",
                          std::filesystem::copy_options::recursive);
    {
        const std::filesystem::path table = broken.path() / "data/tables/CharaParam.tsv";
        std::ifstream in(table);
        // The whole file is in memory before the ofstream below empties the same path.
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const std::string row = "おばあちゃん\t0\t30";
        // Stops the test if the table no longer holds this row; without the check, replace would
        // be called with npos and throw.
        ASSERT_NE(text.find(row), std::string::npos);
        text.replace(text.find(row), row.size(), "おばあちゃん\tzero\t30");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the game reads it.
        std::ofstream(table) << text;
    }
    // Kept as a value before SetData switches the folder, since it is needed again to mend the
    // table further down.
    const std::filesystem::path mended = engine::Paths::data();
    GameHarness game;
    game.store() = played;
    engine::Paths::SetData(broken.path() / "data");
    ASSERT_TRUE(game.Launch());
    EXPECT_EQ(game.Value("/GameManager/nowCoin"), 480);
    EXPECT_EQ(game.Value("/DayManager/day"), 12);
    // A change made while the roster is not loaded shows that the rest is still saved: 480 + 20
    // gives the 500 expected in the store.
    GameManager::instance().AddCoin(20);
    ASSERT_TRUE(game.Quit());
    EXPECT_EQ(game.store().GetInt("gameManager_nowCoin"), 500);
    // The roster's keys are compared with the original save, so writing an empty or default roster
    // over them would fail here.
    EXPECT_EQ(game.store().GetString("charaInfoList"), played.GetString("charaInfoList"));
    for (int i = 0; i < 12; ++i) {
        const std::string key = "createCharaList_charaID" + std::to_string(i);
        EXPECT_EQ(game.store().GetInt(key), played.GetInt(key)) << key;
    }

    // Points the game back at the good tables. The path is shared by the whole process, so later
    // tests depend on this as well.
    engine::Paths::SetData(mended);
    ASSERT_TRUE(game.Launch());
    // The coins keep the 20 added during the broken launch, and the default of nine met shows that
    // the roster came back.
    ExpectProgress(game, With([](auto& p) { p.coins = 500; }), "mended");
}

using Problem = engine::KeyValueStore::WriteProblem;

// The null check turns a missing window into a failed comparison in the caller instead of a crash.
std::string MessageShown(GameHarness& game) {
    engine::GameObject* message = game.Find("Canvas-saveWarning/DocumentRoot/Message");
    return message ? message->GetComponent<engine::Text>()->text() : "";
}

TEST(DamagedSaveScenario, AnUnsavedGameSaysSoOnceAtTheStart) {
    const struct {
        Problem::Kind kind;
        const char* text;
    } cases[] = {
        {Problem::Kind::Unwritable, "SAVE_WARNING_NOT_KEPT"},
        {Problem::Kind::InUse, "SAVE_WARNING_IN_USE"},
    };
    for (const auto& c : cases) {
        GameHarness game;
        // Set before Launch, because the warning is shown at the start. Each kind gets a fresh
        // harness, so the first window cannot affect the second.
        game.store().SetWriteProblem({c.kind, "the save test.db"});
        ASSERT_TRUE(game.Launch());
        ASSERT_EQ(game.Value("/objects/Canvas-saveWarning/active"), true);
        EXPECT_EQ(MessageShown(game), LocalizeManager::instance().GetString(c.text));
        // The window is a menu: the shop waits until it is closed.
        EXPECT_EQ(game.Value("/menus/menuOpenCount"), 1);
        game.Wait(1.0);
        ASSERT_TRUE(game.Tap("Canvas-saveWarning/DocumentRoot/BUTTON_close"));
        EXPECT_EQ(game.Value("/objects/Canvas-saveWarning/active"), false);
        EXPECT_EQ(game.Value("/menus/menuOpenCount"), 0);
        // A long wait after closing checks the "once": the window must not come back while the
        // problem still stands.
        game.Wait(60.0);
        EXPECT_EQ(game.Value("/objects/Canvas-saveWarning/active"), false);
    }
}

// The counterpart of the test above: without a write problem no window opens and no menu is
// counted, so the shop is not held up.
TEST(DamagedSaveScenario, ASoundSaveShowsNoWarning) {
    GameHarness game;
    ASSERT_TRUE(game.Launch());
    EXPECT_EQ(game.Value("/objects/Canvas-saveWarning/active"), false);
    EXPECT_EQ(game.Value("/menus/menuOpenCount"), 0);
}

}  // namespace
