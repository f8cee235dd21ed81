// The player's counts across a whole game: capped, saved on quit, restored on
// the next launch; nothing saved while the tutorial runs; reminders only
// when the player allows them.

#include <gtest/gtest.h>

#include "core/ConstantParam.h"
#include "core/GameManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "support/GameHarness.h"
#include "visitors/CharacterManager.h"

namespace {

// One capped count: the method that adds to it, the constant that limits it, and where it appears
// in the dump and in the store.
struct Count {
    void (GameManager::*add)(int);
    const char* capName;
    // The dump path and the save key are separate names and need not match: the clock is
    // nowMagicClock in the dump but nowMagicalClock in its key.
    const char* dumpPointer;
    const char* saveKey;
};

class CappedCount : public testing::TestWithParam<Count> {};

TEST_P(CappedCount, StaysAtItsCapThroughAQuitAndALaunch) {
    const Count& c = GetParam();
    GameHarness game;
    ASSERT_TRUE(game.Launch());
    // Adding the whole cap reaches the limit whatever the first start gave, and the one added
    // after it must change nothing. With a cap of 100 and a start of 30, both calls have to end at
    // 100.
    const int cap = ConstantParam::instance().GetIntValue(c.capName);
    (GameManager::instance().*c.add)(cap);
    (GameManager::instance().*c.add)(1);
    EXPECT_EQ(game.Value(c.dumpPointer), cap);

    // Quitting writes the count and launching reads it back; the store and the dump are checked
    // apart, so a failure tells which half went wrong.
    ASSERT_TRUE(game.Relaunch());
    EXPECT_EQ(game.store().GetInt(c.saveKey), cap);
    EXPECT_EQ(game.Value(c.dumpPointer), cap);
    EXPECT_EQ(game.Value("/saveFlags/LastSave"), true);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CappedCount,
    testing::Values(Count{&GameManager::AddCoin, "moneyMax", "/GameManager/nowCoin",
                          "gameManager_nowCoin"},
                    Count{&GameManager::AddLotteryTicket, "lotteryTicketMax",
                          "/GameManager/nowLotteryTicket", "gameManager_nowLotteryTicket"},
                    Count{&GameManager::AddMagicalClock, "magicalClockMax",
                          "/GameManager/nowMagicClock", "gameManager_nowMagicalClock"}));

TEST(GameStateScenario, QuittingDuringTheTutorialSavesNothing) {
    GameHarness game;
    ASSERT_TRUE(game.Launch());
    const int start = GameManager::instance().nowCoin;
    // Set before the coins are added and before the game is left, so both ways of leaving below
    // happen within the tutorial.
    GameManager::instance().isTutorial = true;
    // Makes the count differ from a first start; had anything been saved, the last check would
    // find start + 50.
    GameManager::instance().AddCoin(50);
    // Going away and quitting are two separate occasions to save, and neither may write a key.
    ASSERT_TRUE(game.Away(60));
    ASSERT_TRUE(game.Relaunch());
    EXPECT_FALSE(game.store().HasKey("LastSave"));
    EXPECT_FALSE(game.store().HasKey("gameManager_nowCoin"));
    EXPECT_EQ(game.Value("/GameManager/nowCoin"), start);  // a first start again
}

TEST(GameStateScenario, RemindersAreScheduledOnlyWhenAllowed) {
    for (const bool allowed : {true, false}) {
        GameHarness game;
        // The setting is stored as text and has to be there before Launch. The allowed case writes
        // nothing, so it also shows that reminders are on by default.
        if (!allowed) game.store().SetString("isPushNotifySend", "False");
        ASSERT_TRUE(game.Launch());
        engine::Application::NotifyPause(true);
        EXPECT_EQ(game.Value("/notifications/pending"), allowed ? 6 : 0) << allowed;
        // Coming back has to clear what the pause scheduled, so no reminder is left pending while
        // the game is in use.
        engine::Application::NotifyPause(false);
        EXPECT_EQ(game.Value("/notifications/pending"), 0) << allowed;
    }
}

TEST(GameStateScenario, TheBackKeyOpensTheBackToTitleWindow) {
    GameHarness game;
    ASSERT_TRUE(game.Launch());
    EXPECT_EQ(game.Value("/objects/Canvas-backTitle/active"), false);
    ASSERT_TRUE(game.Back());
    EXPECT_EQ(game.Value("/objects/Canvas-backTitle/active"), true);
}

class LeavingScenario : public testing::Test {
  protected:
    // A fatal failure here keeps gtest from running the test body, so the tests can take a
    // launched game for granted.
    void SetUp() override { ASSERT_TRUE(game.Launch()); }
    bool Shown() const { return game.Value("/objects/Canvas-backTitle/active") == true; }
    int OpenCount() const { return game.Value("/menus/menuOpenCount"); }

    GameHarness game;
};

TEST_F(LeavingScenario, TheWindowAsksWithItsOwnPictureAndTextAndNoOrBackCloseIt) {
    ASSERT_TRUE(game.Back());
    ASSERT_TRUE(game.Frames(3));
    ASSERT_TRUE(Shown());
    // The count of open menus has to follow the window both ways; one left over would keep the
    // shop waiting after the window is gone.
    EXPECT_EQ(OpenCount(), 1);
    engine::GameObject* info = game.Find("Canvas-backTitle/DocumentRoot/Info");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetComponent<engine::Text>()->text(), "タイトルにもどりますか？");
    EXPECT_EQ(
        game.Find("Canvas-backTitle/DocumentRoot/Picture")->GetComponent<engine::Image>()->sprite(),
        "image_backTitle_icon");
    // The shop waits while it is shown.
    EXPECT_FALSE(CharacterManager::instance().IsTap());

    // The back key closes it, and the same press does not open it again.
    ASSERT_TRUE(game.Back());
    // Several frames pass so that a reopening caused by the same press would have time to show.
    ASSERT_TRUE(game.Frames(3));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_TRUE(CharacterManager::instance().IsTap());

    ASSERT_TRUE(game.Back());
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(game.Tap("Canvas-backTitle/DocumentRoot/BUTTON_no"));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_TRUE(game.running());
    // gtest evaluates the streamed part only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(LeavingScenario, YesSavesAndGoesBackToTheTitle) {
    GameManager::instance().AddCoin(50);
    // Read after the coins are added, so it holds the number that has to survive the trip to the
    // title and back.
    const int coins = GameManager::instance().nowCoin;
    ASSERT_TRUE(game.Back());
    ASSERT_TRUE(game.Tap("Canvas-backTitle/DocumentRoot/BUTTON_yes"));
    game.Frames(1);
    EXPECT_EQ(game.Value("/scene"), "top");
    EXPECT_EQ(game.store().GetString("LastSave"), "True");
    EXPECT_EQ(game.store().GetInt(GameManager::kCoinKey), coins);
    ASSERT_TRUE(game.Tap("Canvas-title/DocumentRoot/BUTTON_start"));
    // Loading takes a varying number of frames. The limit of 150 lets a load that never ends fail
    // in the checks below instead of hanging the test.
    for (int i = 0; i < 150 && game.Value("/scene") != "main"; ++i) game.Frames(1);
    game.Frames(1);
    EXPECT_EQ(game.Value("/GameManager/nowCoin"), coins);
    EXPECT_EQ(OpenCount(), 0);
}

}  // namespace
