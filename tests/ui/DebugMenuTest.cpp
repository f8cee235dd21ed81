// The debug menu of a development start: opened by F1 and by its corner
// button, counted as an open window while shown, and its buttons run the
// same actions as the script command.

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "support/GameHarness.h"
#include "ui/DebugMenu.h"

namespace {

class DebugMenuTest : public testing::Test {
  protected:
    void SetUp() override {
        game.SetDevelopmentBuild(true);
        ASSERT_TRUE(game.Launch());
    }
    void PressF1() {
        engine::Input::InjectKeyDown(engine::KeyCode::F1);
        ASSERT_TRUE(game.Frames(1));
        engine::Input::InjectKeyUp(engine::KeyCode::F1);
        ASSERT_TRUE(game.Frames(1));
    }
    GameHarness game;
};

TEST_F(DebugMenuTest, F1OpensAndClosesItAsAWindowThatHoldsTheNight) {
    EXPECT_EQ(game.Value("/debug/menu/open"), false);
    PressF1();
    EXPECT_EQ(game.Value("/debug/menu/open"), true);
    EXPECT_EQ(game.Value("/menus/menuOpenCount"), 1);

    // Tonight from the menu: the day ends, and the night waits for the menu.
    ASSERT_TRUE(game.Tap("Canvas-debug/Panel/DocumentRoot/Row1/Button3"));
    ASSERT_TRUE(game.Frames(3));
    EXPECT_EQ(game.Value("/DayManager/time"), 7200);
    EXPECT_EQ(game.Value("/DayManager/isNightEvent"), false);

    PressF1();
    EXPECT_EQ(game.Value("/debug/menu/open"), false);
    EXPECT_EQ(game.Value("/menus/menuOpenCount"), 0);
    ASSERT_TRUE(game.Frames(1));
    EXPECT_EQ(game.Value("/DayManager/isNightEvent"), true);
}

TEST_F(DebugMenuTest, ItsButtonsRunTheActionsAndShowWhatHappened) {
    ASSERT_TRUE(game.Tap("Canvas-debug/DebugButton"));
    const int coins = GameManager::instance().nowCoin;
    ASSERT_TRUE(game.Tap("Canvas-debug/Panel/DocumentRoot/Row2/Button1"));
    EXPECT_EQ(GameManager::instance().nowCoin, coins + 1000);
    EXPECT_EQ(game.Value("/debug/menu/status"), "coins now " + std::to_string(coins + 1000));

    // The selector picks the next entry; the grant takes the picked one.
    ASSERT_TRUE(game.Tap("Canvas-debug/Panel/DocumentRoot/Row7/Button1"));
    ASSERT_TRUE(game.Tap("Canvas-debug/Panel/DocumentRoot/Row7/Button2"));
    EXPECT_EQ(game.Value("/collections/collectionCount/1"), 1);
    EXPECT_EQ(game.Value("/collections/collectionCount/0"), 0);

    // A refusal is shown, not hidden: he is at home already.
    ASSERT_TRUE(game.Tap("Canvas-debug/Panel/DocumentRoot/Row9/Button1"));
    EXPECT_EQ(game.Value("/debug/menu/status"), "できません: he is at home");
}

}  // namespace
