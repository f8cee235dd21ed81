// The night layer and the magical clock in the whole game: the forward night
// to the next date, the last night's hand-over to the ending, the way back
// to yesterday, and the clock's windows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DayManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "items/CollectionManager.h"
#include "items/ItemManager.h"
#include "outing/OdekakeManager.h"
#include "support/GameHarness.h"
#include "ui/EndingStoryManager.h"
#include "ui/NightSequence.h"
#include "ui/OdekakeResultManager.h"
#include "ui/ViewObserver_NightEvent.h"

namespace {

using Stage = ViewObserver_NightEvent::Stage;

constexpr const char* kNightTap = "Canvas-Night/BlackOut";
constexpr const char* kClockButton = "Canvas-Header/clockButton";
constexpr const char* kHelpClose = "Canvas-MagicalClockHelp/DocumentRoot/BUTTON_close";
constexpr const char* kMorning = "Canvas-MagicalClock/DocumentRoot/BUTTON_morning";
constexpr const char* kNight = "Canvas-MagicalClock/DocumentRoot/BUTTON_night";
constexpr const char* kYes = "Canvas-MagicalClockAttention/DocumentRoot/BUTTON_yes";

class NightTest : public testing::Test {
  protected:
    // Looked up anew on each call rather than kept, so a test that goes through Relaunch(), as the
    // quit test does, never works with a screen found before it.
    ViewObserver_NightEvent& Night() {
        return *engine::GameObject::FindObjectOfType<ViewObserver_NightEvent>(true);
    }
    DayManager& Days() { return DayManager::instance(); }
    OdekakeResultManager& Results() {
        return *engine::GameObject::FindObjectOfType<OdekakeResultManager>(true);
    }
    std::string NightDate() { return Night().dayText->text(); }
    std::string HeaderDate() { return Days().dayText->text(); }

    // Frames until done() holds, at most limit seconds; the seconds waited.
    double WaitFor(const std::function<bool()>& done, double limit = 30.0) {
        const double waited = game.WaitUntil(done, limit);
        // done() runs once more here after the wait, so a condition that taps or counts must
        // return true without acting again once it has held. The ones below check their goal first
        // for that reason.
        EXPECT_TRUE(done()) << "still waiting after " << limit << " s";
        return waited;
    }
    void WaitForStage(Stage stage, double limit = 30.0) {
        // Only watches and taps nothing, so it suits nights whose result windows are closed by
        // other means or do not come up. StagesUntil() is the one that taps its way through.
        WaitFor([&] { return Night().stage() == stage; }, limit);
    }
    // Every stage the night passes through until it reaches stage, the
    // player tapping through the result windows it shows on the way.
    std::vector<std::string> StagesUntil(Stage stage) {
        std::vector<std::string> seen;
        // Notes the current stage only when it differs from the last one noted, so a stage lasting
        // many frames appears once. A stage that came and went between two looks would not be
        // noted.
        const auto reached = [&] {
            const std::string now = ViewObserver_NightEvent::StageName(Night().stage());
            if (seen.empty() || seen.back() != now) seen.push_back(now);
            return Night().stage() == stage;
        };
        // The tap comes only when the goal is not reached yet, and reached() runs again straight
        // after it, so a stage that the tap itself brings on is noted in the same look instead of
        // being lost before the next frame.
        WaitFor([&] { return reached() || (game.TapResultWindow(0.0) && reached()); });
        return seen;
    }
    std::vector<std::string> StagesUntilTap() { return StagesUntil(Stage::TapWait); }
    void OpenClock() {
        game.Tap(kClockButton);
        game.Frames(10);
        // The help lies over the clock on the first opening only, so it is closed only when found.
        // Without this the taps that follow would meet the help instead of the choice.
        if (engine::GameObject::Find("Canvas-MagicalClockHelp")) game.Tap(kHelpClose);
        game.Frames(10);
    }

    GameHarness game;
};

// Looks at the stages with its own loop instead of StagesUntil(), because that one would tap a
// result window away and the test must notice if one ever shows. The date and the day part ways
// here: both labels turn from 8/2 to 8/3 during the night while GetDay() stays 2, and the tap then
// makes it 3.
TEST_F(NightTest, ANightWithNothingToShowTurnsTheDateBeforeTheTapAndTheDayAtIt) {
    ASSERT_TRUE(game.Launch());
    // No conversation belongs to the second night.
    Days().SetDay(2);
    Days().GotoNight();
    game.Frames(2);
    EXPECT_TRUE(Night().shown());
    EXPECT_TRUE(Days().GetIsNightEvent());
    EXPECT_EQ(NightDate(), "8/2");

    // Nothing to show: from the picture run straight on to the clock.
    std::vector<std::string> seen;
    std::string window = "none";
    WaitFor([&] {
        const std::string now = ViewObserver_NightEvent::StageName(Night().stage());
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        // Keeps the first window seen, so one that opens and closes again before the tap still
        // fails the check below.
        if (window == "none") window = Results().ShownWindow();
        return Night().stage() == Stage::TapWait;
    });
    EXPECT_EQ(window, "none") << "no result window shows";
    // The list starts with darkening, not hidden, because two frames have already run since
    // GotoNight().
    EXPECT_EQ(seen, (std::vector<std::string>{"darkening", "nightAnimation", "results",
                                              "forwardClock", "dawn", "tapWait"}));
    EXPECT_EQ(NightDate(), "8/3");
    EXPECT_EQ(HeaderDate(), "8/3");
    EXPECT_EQ(Days().GetDay(), 2);
    EXPECT_EQ(TestWorld::CountEffects("MAGICAL_CLOCK"), 0) << "only a night the clock brought";
    game.Wait(5);
    EXPECT_EQ(Days().GetDay(), 2) << "the day waits for the tap";

    game.Tap(kNightTap);
    EXPECT_FALSE(Night().shown());
    EXPECT_EQ(Days().GetDay(), 3);
    EXPECT_FALSE(Days().GetIsNightEvent());
    game.Wait(1);
    EXPECT_GT(Days().time, 0.0f) << "the new day's clock runs";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(NightTest, TheNightsConversationsGiveTheirItemsAtTheTapOnce) {
    ASSERT_TRUE(game.Launch());
    ItemManager& items = ItemManager::instance();
    const int before = items.GetItemNumberFromID(3);
    // A night with one conversation that gives two of item 3; the result
    // sequence closes the black-out when it is done.
    bool presented = false;
    // Plug() hands back the function that was plugged before, and the destructor puts it back
    // however the test ends. It is declared after presented, so it is destroyed first and the
    // lambda is unplugged while the variable it refers to still lives.
    struct Restore {
        decltype(NightSequence::presentResults)::Function before;
        ~Restore() { NightSequence::presentResults.Plug(std::move(before)); }
    } restore{NightSequence::presentResults.Plug([&] {
        presented = true;
        Entity_StoryEventParam::Param talk;
        talk.ITEM = 3;
        talk.ITEM_NUM = 2;
        Entity_StoryEventParam::Param none;
        none.ITEM = -1;
        // Three conversations, of which one gives something: the empty entry and the one with ITEM
        // -1 must add nothing, so item 3 rises by exactly 2.
        OdekakeManager::instance().storyEventParam = {talk, std::nullopt, none};
    })};
    Days().GotoNight();
    WaitFor([&] { return presented; });
    // The plugged function returns without closing the black-out, so three seconds later the night
    // must still stand at its results. The test then calls closeBlackOut() itself, in place of the
    // result sequence.
    game.Wait(3);
    EXPECT_EQ(Night().stage(), Stage::Results) << "the results keep the night";
    NightSequence::closeBlackOut();
    WaitForStage(Stage::TapWait);
    // Reaching the tap gives nothing yet; the items come with the tap, together with the new day.
    EXPECT_EQ(items.GetItemNumberFromID(3), before);
    // A second end of the results turns nothing more.
    NightSequence::closeBlackOut();
    EXPECT_EQ(Night().stage(), Stage::TapWait);
    game.Tap(kNightTap);
    EXPECT_EQ(items.GetItemNumberFromID(3), before + 2);
    EXPECT_EQ(Days().GetDay(), 2);
    // Some frames more, to show that the gift is not repeated while the new day runs.
    game.Frames(5);
    EXPECT_EQ(items.GetItemNumberFromID(3), before + 2);
}

TEST_F(NightTest, TheLastNightHandsOverToTheEndingAfterItsDelaysWithoutADawn) {
    ASSERT_TRUE(game.Launch());
    Days().SetDay(31);
    Days().GotoNight();
    // The last night's conversations are read first.
    const std::vector<std::string> seen = StagesUntil(Stage::HandOver);
    EndingStoryManager& ending = EndingStoryManager::instance();
    // Timed from the moment the hand-over stage is reached, not from GotoNight(). The tolerance is
    // 2/30 of a second, so about 3.13 to 3.27 seconds pass.
    const double handOver =
        WaitFor([&] { return ending.stage() != EndingStoryManager::Stage::None; });
    EXPECT_NEAR(handOver, 3.2, 2.0 / 30.0);
    // Polling starts right after GotoNight(), before a frame has run, hence hidden at the front.
    // The clock, dawn and tap stages of an ordinary night must be missing.
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden", "darkening", "nightAnimation", "results",
                                              "handOver"}));
    EXPECT_FALSE(Night().shown());
    // Neither key entry has been collected after a plain launch, so EndingFor() gives 1.
    EXPECT_EQ(ending.endingId, 1);
    EXPECT_FALSE(ending.replay());
    EXPECT_EQ(Days().GetDay(), 31);
    EXPECT_TRUE(Days().GetIsNightEvent()) << "the ending closes the last day";
}

TEST_F(NightTest, OnlyBothKeyEntriesOpenTheGoodEnding) {
    ASSERT_TRUE(game.Launch());
    // Added one by one: none, 29 alone, then 30 with it.
    CollectionManager& entries = CollectionManager::instance();
    // EndingFor() is static and answers from the collection as it stands at the call, so no night
    // has to be played. It gives 1 until both entries are there and 0 from then on.
    EXPECT_EQ(ViewObserver_NightEvent::EndingFor(), 1);
    entries.AddCollection(29);
    EXPECT_EQ(ViewObserver_NightEvent::EndingFor(), 1);
    entries.AddCollection(30);
    EXPECT_EQ(ViewObserver_NightEvent::EndingFor(), 0);
}

TEST_F(NightTest, TheWayBackOnDayFiveShowsTheDayBeforeAndSetsItAtTheTap) {
    ASSERT_TRUE(game.Launch());
    Days().SetDay(5);
    // Well away from the morning, so that a time below 0.1 after the tap proves the day was set
    // back to its start.
    Days().time = 3000;
    // Kept to compare at the end: going back a day must not count as a new loop.
    const int loop = Days().loopCount;
    OpenClock();
    game.Tap(kMorning);
    game.Frames(10);
    EXPECT_EQ(game.Value("/magicalClock/window"), "attention");
    EXPECT_EQ(game.Value("/magicalClock/choice"), "MORNING");
    EXPECT_EQ(game.Find("Canvas-MagicalClockAttention/DocumentRoot/DayText")
                  ->GetComponent<engine::Text>()
                  ->text(),
              "8/4");
    game.Tap(kYes);
    // The yes button only sets the flag and closes the windows. The night then turns both dates to
    // 8/4 while the day is still 5, and the tap sets the day to 4 and clears the flag.
    EXPECT_TRUE(Days().isBackDate);
    EXPECT_EQ(game.Value("/magicalClock/window"), "closed");
    WaitForStage(Stage::BackClock, 1.0);
    WaitFor([&] { return NightDate() == "8/4"; }, 5.0);
    EXPECT_EQ(HeaderDate(), "8/4");
    EXPECT_EQ(Days().GetDay(), 5);
    WaitForStage(Stage::TapWait, 5.0);
    EXPECT_TRUE(Days().isBackDate) << "until the tap";
    game.Tap(kNightTap);
    EXPECT_EQ(Days().GetDay(), 4);
    EXPECT_LT(Days().time, 0.1f) << "the day starts again from its morning";
    EXPECT_FALSE(Days().isBackDate);
    EXPECT_FALSE(Days().GetIsNightEvent());
    EXPECT_EQ(Days().loopCount, loop);
    EXPECT_FALSE(Night().shown());
    game.Wait(1);
    EXPECT_GT(Days().time, 0.0f);
}

TEST_F(NightTest, AWayBackChosenBeforeAQuitPlaysAfterTheNextLaunch) {
    ASSERT_TRUE(game.Launch());
    Days().SetDay(3);
    // Sets the flag directly instead of going through the clock's windows. It has to outlast the
    // relaunch along with day 3, after which the night starts with no further input and its tap
    // leads to day 2.
    Days().isBackDate = true;
    ASSERT_TRUE(game.Relaunch());
    WaitForStage(Stage::TapWait, 10.0);
    game.Tap(kNightTap);
    EXPECT_EQ(Days().GetDay(), 2);
}

TEST_F(NightTest, OnDayOneThereIsNoYesterday) {
    ASSERT_TRUE(game.Launch());
    OpenClock();
    const auto* morning = game.Find(kMorning)->GetComponent<engine::Button>();
    EXPECT_FALSE(morning->interactable());
    // The path is a JSON pointer, in which ~1 stands for a slash inside a key, so the object's
    // whole path is a single key under objects.
    EXPECT_EQ(game.Value("/objects/Canvas-MagicalClock~1DocumentRoot~1MorningCover/active"), true);
    game.Tap(kMorning);
    game.Frames(5);
    EXPECT_EQ(game.Value("/magicalClock/window"), "select");
    EXPECT_FALSE(Days().isBackDate);

    // On day 2 it leads to day 1, at its morning.
    game.Back();
    Days().SetDay(2);
    OpenClock();
    EXPECT_TRUE(game.Find(kMorning)->GetComponent<engine::Button>()->interactable());
    game.Tap(kMorning);
    game.Frames(5);
    game.Tap(kYes);
    WaitForStage(Stage::TapWait, 10.0);
    game.Tap(kNightTap);
    EXPECT_EQ(Days().GetDay(), 1);
    EXPECT_LT(Days().time, 0.1f) << "the day starts again from its morning";
}

TEST_F(NightTest, TheHelpShowsOnTheFirstOpeningOnlyEvenAcrossRestarts) {
    ASSERT_TRUE(game.Launch());
    // Taps the button itself, since OpenClock() would close the help before it could be checked.
    game.Tap(kClockButton);
    game.Frames(10);
    EXPECT_EQ(game.Value("/magicalClock/help"), true);
    game.Tap(kHelpClose);
    game.Back();
    game.Frames(5);
    EXPECT_EQ(game.Value("/magicalClock/window"), "closed");
    game.Tap(kClockButton);
    game.Frames(10);
    EXPECT_EQ(game.Value("/magicalClock/help"), false);
    game.Back();
    // The window is closed first, then the game restarted: that the help was seen must be kept
    // beyond the running game.
    ASSERT_TRUE(game.Relaunch());
    game.Tap(kClockButton);
    game.Frames(10);
    EXPECT_EQ(game.Value("/magicalClock/window"), "select");
    EXPECT_EQ(game.Value("/magicalClock/help"), false);
}

TEST_F(NightTest, TonightWhileOutBringsHimBackAndTheNightWaitsForHisResults) {
    // Set before the launch so that the outing is settled from the start; the checks below need
    // him to be out after 600 seconds and to bring something home.
    game.Seed(7);
    ASSERT_TRUE(game.Launch());
    game.Tap("Canvas-Header/placeButton");
    game.Wait(600);
    ASSERT_EQ(game.Value("/outing/isOutMago"), true);
    const int clocks = game.Value("/GameManager/nowMagicClock").get<int>();
    OpenClock();
    game.Tap(kNight);
    game.Frames(5);
    EXPECT_EQ(game.Find("Canvas-MagicalClockAttention/DocumentRoot/DayText")
                  ->GetComponent<engine::Text>()
                  ->text(),
              "8/1");
    game.Tap(kYes);
    EXPECT_EQ(game.Value("/outing/isOutMago"), false);
    // Choosing tonight sets the time to exactly baseDayTime and brings him home with the same tap,
    // before another frame runs.
    EXPECT_EQ(Days().time, DayManager::baseDayTime);
    EXPECT_EQ(game.Value("/GameManager/nowMagicClock"), clocks) << "the clock is never used up";
    // His results come first, window by window; the night follows them.
    game.Frames(2);
    EXPECT_EQ(Results().ShownWindow(), "notice");
    EXPECT_FALSE(Night().shown());
    int windows = 0;
    WaitFor([&] {
        // Checked before the tap, so no tap follows once the night is up, not even when WaitFor()
        // asks one last time.
        if (Night().shown()) return true;
        if (game.TapResultWindow()) ++windows;
        return false;
    });
    EXPECT_GT(windows, 0) << "his outing brought something to show";
    EXPECT_EQ(game.Value("/outing/odekakeResultWait"), false);
    StagesUntilTap();
    EXPECT_EQ(TestWorld::CountEffects("MAGICAL_CLOCK"), 1)
        << "the clock's night plays its sound once";
    game.Tap(kNightTap);
    EXPECT_EQ(Days().GetDay(), 2);
}

}  // namespace
