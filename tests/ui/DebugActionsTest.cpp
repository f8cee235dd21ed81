// The development tools through the script runner's `debug` command: absent
// from a normal start, every argument checked, every action through the
// managers so that the game's own state shows it.

#include <gtest/gtest.h>

#include <sstream>

#include "app/ScriptRunner.h"
#include "core/ConstantParam.h"
#include "core/GameManager.h"
#include "core/Hooks.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/SqliteStore.h"
#include "items/ItemManager.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"
#include "ui/DebugActions.h"
#include "ui/DebugMenu.h"
#include "visitors/CharacterManager.h"

namespace {

// What one script run left behind: the runner's return code and the text it wrote to its two
// streams.
struct Result {
    int code;
    std::string out;
    std::string err;
};

// Each call builds a new runner with its own streams, but drives the same game. State set by one
// script is therefore still there for the next, which several tests use to repeat a command and
// see it refused.
Result RunScript(GameHarness& game, const std::string& script) {
    std::ostringstream out, err;
    ScriptRunner runner(game.driver(), out, err);
    std::istringstream in(script);
    const int code = runner.Run(in);
    return {code, out.str(), err.str()};
}

// A development start of the game scene.
class DevGame : public testing::Test {
  protected:
    void SetUp() override {
        // The flag is set before the launch, so that the game already starts as a development
        // build.
        game.SetDevelopmentBuild(true);
        ASSERT_TRUE(game.Launch());
    }
    GameHarness game;
};

// This test creates its own harness instead of using DevGame, whose SetUp would turn the
// development build on.
TEST(DebugTools, ANormalStartHasNoMenuAndRefusesTheCommand) {
    GameHarness game;
    ASSERT_TRUE(game.Launch());
    EXPECT_EQ(game.Value("/objects/Canvas-debug/active"), false);
    EXPECT_FALSE(game.Dump()["objects"].contains("Canvas-debug/DebugButton"));
    EXPECT_EQ(game.Value("/debug/enabled"), false);
    // F1 opens nothing either.
    engine::Input::InjectKeyDown(engine::KeyCode::F1);
    // The key is held for one frame and released for another, so that a frame runs with it down
    // and the release does not hide the press.
    ASSERT_TRUE(game.Frames(1));
    engine::Input::InjectKeyUp(engine::KeyCode::F1);
    ASSERT_TRUE(game.Frames(1));
    EXPECT_FALSE(game.Dump()["objects"].contains("Canvas-debug/Panel"));

    // The balance is read just before the command, so the last check shows that the refusal left
    // the coins alone.
    const int coins = GameManager::instance().nowCoin;
    const Result r = RunScript(game, "debug coins 100\n");
    EXPECT_EQ(r.code, ScriptRunner::kScriptError);
    EXPECT_NE(r.err.find("only in a development start (--dev)"), std::string::npos) << r.err;
    EXPECT_EQ(GameManager::instance().nowCoin, coins);
}

// One refused command line. The error is matched by a part of its text, so a case can name just
// the detail that matters to it.
struct BadCall {
    const char* line;
    const char* says;  // a part of the error
};

// Joins the development start with the parameter, so each case runs in a freshly launched game and
// cannot be affected by the one before.
class DebugArguments : public DevGame, public testing::WithParamInterface<BadCall> {};

TEST_P(DebugArguments, AreRefusedWithAClearErrorAndChangeNothing) {
    const BadCall& c = GetParam();
    // The whole state is taken before and after the command, but only the parts listed below are
    // compared.
    const auto before = game.Dump();
    const Result r = RunScript(game, std::string(c.line) + "\n");
    EXPECT_EQ(r.code, ScriptRunner::kScriptError) << c.line;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.line << " said: " << r.err;
    const auto after = game.Dump();
    for (const char* part : {"GameManager", "DayManager", "items", "collections", "characters",
                             "places", "stories", "outing"}) {
        EXPECT_EQ(after[part], before[part]) << c.line << " changed " << part;
    }
}

// Many cases sit just outside a limit: days 0 and 32 around 1 to 31, 7200.5 above 7200, an item
// count of 0 below 1. Others give too few or too many arguments, or the wrong kind. Some depend on
// the state after a launch: the ticket message expects 5 tickets, as 5 - 100 = -95, and "debug
// home" is refused because he has not gone out.
INSTANTIATE_TEST_SUITE_P(
    Cases, DebugArguments,
    testing::Values(
        BadCall{"debug", "usage: debug ACTION [ARGS]"}, BadCall{"debug fly", "unknown action fly"},
        BadCall{"debug day 0", "the day must be a whole number from 1 to 31, not 0"},
        BadCall{"debug day 32", "from 1 to 31"}, BadCall{"debug day 2x", "not 2x"},
        BadCall{"debug day 1 2", "usage: day N"},
        BadCall{"debug time -1", "the time of day must be a number from 0 to 7200"},
        BadCall{"debug time 7200.5", "from 0 to 7200"}, BadCall{"debug time nan", "not nan"},
        BadCall{"debug coins 1.5", "coins must be a whole number"},
        BadCall{"debug coins -99999999999", "coins must be a whole number"},
        BadCall{"debug tickets -100", "tickets -100 would leave -95"},
        BadCall{"debug clocks", "usage: clocks N"},
        BadCall{"debug unlock everything", "unlock takes characters or places"},
        BadCall{"debug item 100000 1", "the item id must be a whole number from 0 to"},
        BadCall{"debug item 0 0", "the item count must be a whole number from 1 to"},
        BadCall{"debug collection 100000", "the collection id must be"},
        BadCall{"debug collection -1", "the collection id must be"},
        BadCall{"debug seen 100000 1", "the character must be a whole number"},
        BadCall{"debug seen だれでもない 1", "no named character だれでもない"},
        BadCall{"debug seen 1 999999", "has no conversation 999999"},
        BadCall{"debug home", "he is at home"},
        BadCall{"debug ending bad", "ending takes good or normal"},
        BadCall{"debug speed 7", "the game speed must be one of 1, 5, 10, 30, 60, 90, not 7"},
        BadCall{"debug background 2", "one of 1, 60, 3600, 86400"},
        BadCall{"debug overlay maybe", "overlay takes on or off"}));

TEST_F(DevGame, ActionsChangeTheGameThroughItsManagers) {
    const int coins = GameManager::instance().nowCoin;
    // All commands go through one script, so a refusal of one shows in the return code checked
    // right after it, with the error text printed.
    const Result r = RunScript(game,
                               "debug day 31\n"
                               "debug time 1234\n"
                               "debug coins 500\n"
                               "debug tickets 7\n"
                               "debug clocks 2\n"
                               "debug item 0 3\n"
                               "debug collection 29\n"
                               "debug collection 30\n"
                               "debug seen 1 1\n"
                               "debug speed 30\n"
                               "debug background 60\n"
                               "debug overlay on\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("day 31 (8/31)"), std::string::npos) << r.out;
    EXPECT_EQ(game.Value("/DayManager/day"), 31);
    EXPECT_EQ(game.Value("/DayManager/time"), 1234);
    // The coins command adds to the balance, unlike day and time, which set the value. The
    // expected sum therefore starts from the coins read before the script.
    EXPECT_EQ(game.Value("/GameManager/nowCoin"), coins + 500);
    EXPECT_EQ(game.Value("/collections/collectionCount/29"), 1);
    EXPECT_EQ(game.Value("/collections/collectionCount/30"), 1);
    EXPECT_TRUE(ItemManager::instance().IsGetItem(0));
    // The command counts conversations from 1 and the list from 0, so "seen 1 1" marks index 0 on
    // sheet 1.
    EXPECT_EQ(game.Value("/stories/sheets/1/isGet/0"), true);
    EXPECT_EQ(game.Value("/debug/gameSpeed"), 30);
    EXPECT_EQ(game.Value("/debug/backgroundTime"), 60);
    EXPECT_EQ(game.Value("/debug/menu/overlay"), true);
    // The game's own time scale follows the setting from the next frame.
    ASSERT_TRUE(game.Frames(1));
    EXPECT_EQ(game.Value("/engine/timeScale"), 30);
}

TEST_F(DevGame, UnlockingOpensEveryCharacterAndPlaceWithTheirNotices) {
    const Result r = RunScript(game, "debug unlock characters\ndebug unlock places\n");
    ASSERT_EQ(r.code, 0) << r.err;
    const CharacterManager& roster = CharacterManager::instance();
    // The loop starts at 1, so id 0 is left out, and the upper bound is exclusive.
    for (int id = 1; id < roster.GetNamedCharaNum(); ++id) EXPECT_FALSE(roster.IsLock(id)) << id;
    // One entry, index 17, stands here for the places.
    EXPECT_EQ(game.Value("/places/visitableList/17"), true);
    EXPECT_FALSE(game.Value("/banners/addInfoList").empty());
    // Done again, nothing is left to unlock.
    const Result again = RunScript(game, "debug unlock characters\n");
    EXPECT_NE(again.out.find("0 characters unlocked"), std::string::npos) << again.out;
}

TEST_F(DevGame, TheGrandchildGoesOutAndComesBackOnRequest) {
    // The expect line looks at the state between the two commands. By the time the script returns
    // he is home again, and that state is gone.
    const Result r = RunScript(game, "debug out\nexpect /outing/isOutMago == true\ndebug home\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(game.Value("/outing/isOutMago"), false);
    // Coming home leaves a result waiting, and this is what makes the next "debug out" fail.
    EXPECT_EQ(game.Value("/outing/odekakeResultWait"), true);
    // Results still to show: he cannot leave again yet.
    const Result again = RunScript(game, "debug out\n");
    EXPECT_EQ(again.code, ScriptRunner::kScriptError);
    EXPECT_NE(again.err.find("he stays at home"), std::string::npos) << again.err;
}

TEST_F(DevGame, TonightEndsTheDayThroughTheDayClock) {
    // The command is followed by two frames, so that the day clock has run before the state is
    // read: the time stands at 7200, the top of the range the time command accepts, and the night
    // event is on.
    const Result r = RunScript(game, "debug night\nframes 2\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(game.Value("/DayManager/time"), 7200);
    EXPECT_EQ(game.Value("/DayManager/isNightEvent"), true);
    const Result again = RunScript(game, "debug night\n");
    EXPECT_NE(again.err.find("the night is playing already"), std::string::npos) << again.err;
}

TEST_F(DevGame, AnEndingGoesThroughTheSlotOnceItIsPlugged) {
    std::vector<int> played;
    // The slot is shared beyond this test, and the lambda holds a reference to the local vector.
    DebugActions::playEnding.Plug([&](int kind) { played.push_back(kind); });
    const Result r = RunScript(game, "debug ending normal\ndebug ending good\n");
    // Unplugged before the assertion, because a failed ASSERT returns at once and would leave the
    // slot with a reference to a vector that is gone.
    DebugActions::playEnding.Unplug();
    ASSERT_EQ(r.code, 0) << r.err;
    // The order counts as well: the script asks for the normal ending first, then the good one.
    EXPECT_EQ(played, (std::vector<int>{DebugActions::kNormalEnding, DebugActions::kGoodEnding}));
}

TEST_F(DevGame, WriteSavesTheStateIntoANewFileAndLeavesTheGamesSaveAlone) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "copy.db";
    // The extra 321 coins make the current state differ from the game's own save, so the two files
    // can be told apart below.
    const int coins = GameManager::instance().nowCoin + 321;
    const Result r = RunScript(game, "debug coins 321\ndebug write " + file.string() + "\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("state written to " + file.string()), std::string::npos) << r.out;
    {
        auto copy = engine::SqliteStore::Open(file);
        EXPECT_EQ(copy->GetInt(GameManager::kCoinKey), coins);
        EXPECT_EQ(copy->GetString("LastSave"), "True");
    }
    // The default of -1 also covers a store without the key: either way the new balance must not
    // have reached the game's own save.
    EXPECT_NE(game.store().GetInt(GameManager::kCoinKey, -1), coins);
    // While results are showing a save would take their coins back.
    const auto before = Hooks::resultEnd.Plug([] { return false; });
    const Result showing = RunScript(game, "debug write " + (dir.path() / "b.db").string() + "\n");
    // Put back straight after the script, since the night below needs the real handler and the
    // hook is shared state.
    Hooks::resultEnd.Plug(before);
    EXPECT_NE(showing.err.find("the outing's results are showing"), std::string::npos)
        << showing.err;
    // The refusal has to come before the file is created, so not even an empty one may be left.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "b.db"));
    // A night's results hold no reward: the night in progress is written.
    const Result night = RunScript(
        game, "debug night\nframes 2\ndebug write " + (dir.path() / "night.db").string() + "\n");
    // Makes sure the results really are running at this point. Otherwise the write that succeeded
    // would say nothing about a night in progress.
    ASSERT_FALSE(Hooks::resultEnd()) << "the night's results run";
    EXPECT_EQ(night.code, 0) << night.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "night.db"));
    // A file that exists is never written over.
    const Result again = RunScript(game, "debug write " + file.string() + "\n");
    EXPECT_EQ(again.code, ScriptRunner::kScriptError);
    EXPECT_NE(again.err.find("exists already"), std::string::npos) << again.err;
}

TEST_F(DevGame, HelpListsEveryAction) {
    const Result r = RunScript(game, "debug help\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // The expected text is built from the same table of actions, so a new entry there is checked
    // without changing this test. Each must appear as its usage, a colon and its help.
    for (const auto& [usage, help] : DebugActions::Help()) {
        EXPECT_NE(r.out.find(usage + ": " + help), std::string::npos) << usage;
    }
}

}  // namespace
