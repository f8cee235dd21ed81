// The player's counts across a whole game: capped, saved on quit, restored on
// the next launch; nothing saved while the tutorial runs; reminders only
// when the player allows them.

#include <gtest/gtest.h>

#include "core/ConstantParam.h"
#include "core/GameManager.h"
#include "engine/Application.h"
#include "support/GameHarness.h"

namespace {

struct Count {
    void (GameManager::*add)(int);
    const char* capName;
    const char* dumpPointer;
    const char* saveKey;
};

class CappedCount : public testing::TestWithParam<Count> {};

TEST_P(CappedCount, StaysAtItsCapThroughAQuitAndALaunch) {
    const Count& c = GetParam();
    GameHarness game;
    ASSERT_TRUE(game.Launch());
    const int cap = ConstantParam::instance().GetIntValue(c.capName);
    (GameManager::instance().*c.add)(cap);
    (GameManager::instance().*c.add)(1);
    EXPECT_EQ(game.Value(c.dumpPointer), cap);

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
    GameManager::instance().isTutorial = true;
    GameManager::instance().AddCoin(50);
    ASSERT_TRUE(game.Away(60));
    ASSERT_TRUE(game.Relaunch());
    EXPECT_FALSE(game.store().HasKey("LastSave"));
    EXPECT_FALSE(game.store().HasKey("gameManager_nowCoin"));
    EXPECT_EQ(game.Value("/GameManager/nowCoin"), start);  // a first start again
}

TEST(GameStateScenario, RemindersAreScheduledOnlyWhenAllowed) {
    for (const bool allowed : {true, false}) {
        GameHarness game;
        if (!allowed) game.store().SetString("isPushNotifySend", "False");
        ASSERT_TRUE(game.Launch());
        engine::Application::NotifyPause(true);
        EXPECT_EQ(game.Value("/notifications/pending"), allowed ? 6 : 0) << allowed;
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

}  // namespace
