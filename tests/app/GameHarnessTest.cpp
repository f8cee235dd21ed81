/*
 * Tests the GameHarness that other tests can drive the app with: taps, waiting, relaunching, time
 * away and quitting. The fixture launches the scene "button_panel" before each test; a test then
 * acts through game and checks the result in the state dump or in the engine's static services.
 * The last test checks that a step which cannot be taken is reported as a test failure.
 */
#include "support/GameHarness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Cloneable.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Tween.h"

namespace {

// MISESAKI_SOURCE_DIR has to be a string literal, as the compiler joins it with the text that
// follows.
const std::filesystem::path kScenes = MISESAKI_SOURCE_DIR "/tests/data/scenes";

// Asks the app to quit on its first update, as the game's quit window does.
class QuitOnUpdate : public engine::Cloneable<QuitOnUpdate> {
  protected:
    void Update() override { engine::Application::Quit(); }
};

class GameHarnessTest : public ::testing::Test {
  protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs against an app
    // that did not launch.
    void SetUp() override { ASSERT_TRUE(game.Launch("button_panel")); }

    GameHarness game{kScenes};
};

TEST_F(GameHarnessTest, TapsReachButtonsByPath) {
    game.Tap("Canvas/BUTTON_close");
    // The path is a JSON Pointer, in which "~1" stands for "/": the key meant is "Canvas/Panel".
    EXPECT_EQ(game.Value("/objects/Canvas~1Panel/active"), false);
    EXPECT_TRUE(game.loggedErrors().empty());
}

// The panel is still active at the end, whereas a completed tap on the close button hides it, as
// the test above shows.
TEST_F(GameHarnessTest, PressAndReleaseElsewhereDoNotClick) {
    game.Press({0.0f, -300.0f});
    game.Move({250.0f, 400.0f});
    game.Release({250.0f, 400.0f});
    EXPECT_EQ(game.Value("/objects/Canvas~1Panel/active"), true);
}

// Covers three kinds of state: the scene is back at its beginning, PlayerPrefs keeps its value,
// and waiting tweens are dropped. The wait of 2 seconds is longer than the delay of 1, so a
// surviving call would have run.
TEST_F(GameHarnessTest, RelaunchStartsAfreshOnTheSameStore) {
    game.Tap("Canvas/BUTTON_close");
    engine::PlayerPrefs::SetInt("kept", 7);
    bool late = false;
    engine::Tweens::DelayedCall(1.0f, [&] { late = true; });

    ASSERT_TRUE(game.Relaunch());
    game.Wait(2.0);
    EXPECT_EQ(game.Value("/objects/Canvas~1Panel/active"), true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("kept"), 7);
    EXPECT_FALSE(late) << "a delayed call of the old app ran in the new one";
}

TEST_F(GameHarnessTest, AwayPausesMovesTheClockAndResumes) {
    std::vector<std::pair<engine::Application::Event, std::int64_t>> seen;
    int id = engine::Application::AddListener(
        [&](engine::Application::Event e) { seen.emplace_back(e, engine::Clock::NowTicks()); });
    const std::int64_t before = engine::Clock::NowTicks();
    // The listener notes the clock at each event: Pause still sees the old time and Resume exactly
    // 3600 seconds more, so the clock moves between the two.
    game.Away(3600.0);
    engine::Application::RemoveListener(id);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, engine::Application::Event::Pause);
    EXPECT_EQ(seen[0].second, before);
    EXPECT_EQ(seen[1].first, engine::Application::Event::Resume);
    EXPECT_EQ(seen[1].second - before, 3600 * engine::Clock::kTicksPerSecond);
}

// The wall clock holds the years 1 to 9999: a move beyond them is refused
// and the clock stays where it was, rather than wrapping round.
TEST_F(GameHarnessTest, ClockMovesBeyondItsRangeAreRefused) {
    // 1e300 does not fit into a 64-bit tick count at all. 1e15 seconds are about 32 million years,
    // and -3e11 about 9,500 years back, which is before the year 1.
    const double moves[] = {1e300, -1e300, 1e15, -1e15, -3e11};
    for (const double seconds : moves) {
        const std::int64_t before = engine::Clock::NowTicks();
        EXPECT_THROW(game.driver().AdvanceClock(seconds), DriverError) << seconds;
        if (seconds > 0) {
            EXPECT_THROW(game.driver().Away(seconds), DriverError) << seconds;
        }
        EXPECT_EQ(engine::Clock::NowTicks(), before) << seconds;
    }
    // Fifty years ahead is within the range, which shows that the refusals above left the clock
    // usable.
    EXPECT_NO_THROW(game.driver().AdvanceClock(50.0 * 365 * 86400));
}

TEST_F(GameHarnessTest, FramesMoveTheClockByTheirTime) {
    const std::int64_t before = engine::Clock::NowTicks();
    game.Wait(1.0);
    // The second is made up of many frames, whose rounded times may add up to a few ticks more or
    // less.
    EXPECT_NEAR(static_cast<double>(engine::Clock::NowTicks() - before),
                static_cast<double>(engine::Clock::kTicksPerSecond), 10.0);
}

TEST_F(GameHarnessTest, TheGameQuittingEndsTheApp) {
    bool quitHeard = false;
    int id = engine::Application::AddListener([&](engine::Application::Event e) {
        if (e == engine::Application::Event::Quit) quitHeard = true;
    });
    // The component quits on its first update, so the app ends within the five frames; Frames
    // accepts an end on the way.
    engine::GameObject::Create("Quitter")->AddComponent<QuitOnUpdate>();
    game.Frames(5);
    // The listener refers to the local quitHeard and has to go before the test returns.
    engine::Application::RemoveListener(id);
    EXPECT_TRUE(quitHeard);
    EXPECT_FALSE(game.running());
    EXPECT_FALSE(engine::PlayerPrefs::HasStore());
}

TEST_F(GameHarnessTest, LinksAreRecordedNotOpened) {
    EXPECT_TRUE(engine::Application::OpenURL("https://example.org/misesaki"));
    EXPECT_EQ(game.openedLinks(), std::vector<std::string>{"https://example.org/misesaki"});
}

TEST_F(GameHarnessTest, StepsThatCannotBeTakenFailTheTest) {
    // EXPECT_NONFATAL_FAILURE passes only if its statement causes exactly one non-fatal failure
    // whose message contains the given text.
    EXPECT_NONFATAL_FAILURE(game.Tap("Canvas/Nowhere"), "no active object \"Canvas/Nowhere\"");
    EXPECT_NONFATAL_FAILURE(game.Value("/coins"), "Value(/coins)");
    game.Quit();
    EXPECT_NONFATAL_FAILURE(game.Frames(1), "the app is not running");
}

}  // namespace
