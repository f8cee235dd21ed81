// A whole summer played fast: each day passes while the game is away, its
// night plays to the tap (its conversations read through), and after the thirty-first night the
// ending plays and the next summer starts on day 1. With both key entries held it is the good
// ending, otherwise the normal one.

#include <gtest/gtest.h>

#include <functional>

#include "core/DayManager.h"
#include "engine/GameObject.h"
#include "items/CollectionManager.h"
#include "support/GameHarness.h"
#include "ui/EndingStoryManager.h"
#include "ui/ViewObserver_NightEvent.h"

namespace {

class SummerScenario : public testing::TestWithParam<bool> {
  protected:
    bool WaitFor(const std::function<bool()>& done, double limit) {
        game.WaitUntil(done, limit);
        return done();
    }
    // Frames until done(), the player tapping through what the outings and
    // the nights show on the way.
    bool PlayUntil(const std::function<bool()>& done, double limit) {
        return WaitFor([&] { return done() || (game.TapResultWindow(0.0) && done()); }, limit);
    }
    ViewObserver_NightEvent& Night() {
        return *engine::GameObject::FindObjectOfType<ViewObserver_NightEvent>(true);
    }

    GameHarness game;
};

TEST_P(SummerScenario, ThirtyOneDaysToTheirEndingAndIntoTheNextSummer) {
    const bool good = GetParam();
    ASSERT_TRUE(game.Launch());
    if (good) {
        CollectionManager::instance().AddCollection(29);
        CollectionManager::instance().AddCollection(30);
    }
    const int clocks = game.Value("/GameManager/nowMagicClock").get<int>();
    for (int day = 1; day <= 30; ++day) {
        ASSERT_EQ(DayManager::instance().GetDay(), day);
        // A day spent away: the clock stops at its end and the night starts
        // at the first idle frame, after whatever the outing brought back.
        game.Away(DayManager::baseDayTime);
        ASSERT_TRUE(PlayUntil([&] { return Night().isTapWait; }, 60.0)) << "night of day " << day;
        ASSERT_EQ(DayManager::instance().GetDay(), day);
        game.Tap("Canvas-Night/BlackOut");
    }
    game.Away(DayManager::baseDayTime);
    EndingStoryManager& ending = EndingStoryManager::instance();
    ASSERT_TRUE(
        PlayUntil([&] { return ending.stage() == EndingStoryManager::Stage::Letter; }, 60.0));
    EXPECT_EQ(ending.endingId, good ? 0 : 1);
    ending.TapCloseButton();
    ASSERT_TRUE(WaitFor([&] { return ending.tapState == 0; }, 10.0));
    game.Press({0.0f, 0.0f});
    game.Release({0.0f, 0.0f});
    game.Wait(3);
    // Back at the title, as a player is; the next summer starts from there.
    EXPECT_EQ(game.Value("/title/shown"), true);
    ASSERT_TRUE(game.StartFromTitle());

    EXPECT_EQ(game.Value("/DayManager/day"), 1);
    EXPECT_EQ(game.Value("/DayManager/loopCount"), 1);
    EXPECT_EQ(game.Value("/GameManager/nowMagicClock"), clocks + 10);
    EXPECT_EQ(game.Value("/night/shown"), false);
    // The new summer's first day runs and ends with its own night.
    game.Away(DayManager::baseDayTime);
    ASSERT_TRUE(PlayUntil([&] { return Night().isTapWait; }, 60.0));
    game.Tap("Canvas-Night/BlackOut");
    EXPECT_EQ(game.Value("/DayManager/day"), 2);
    EXPECT_EQ(game.Value("/DayManager/loopCount"), 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, SummerScenario, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Good" : "Normal";
                         });

}  // namespace
