// The ending in the whole game: the taps it ignores, the letter, the
// montage of the good ending, the roll into the next summer, and the replay
// that changes nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/DayManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ScrollRect.h"
#include "items/CollectionManager.h"
#include "support/GameHarness.h"
#include "ui/EndingStoryManager.h"

namespace {

using Stage = EndingStoryManager::Stage;

// Used both to tap the button and to read its picture, so the two cannot drift apart.
constexpr const char* kLetter = "Canvas-Ending/EndingPanel/Scroll/Content/BUTTON_letter";

// Launches a normal game for each test and gives the tests their steps: waiting for a condition or
// a stage, tapping an empty spot, and playing up to the letter.
class EndingTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.Launch()); }

    EndingStoryManager& Ending() { return EndingStoryManager::instance(); }

    // The condition is evaluated once more after the wait, to report a timeout, so it must bear an
    // extra call. A timeout is a non-fatal failure: the test goes on, and the limit in the message
    // tells which wait it was.
    double WaitFor(const std::function<bool()>& done, double limit) {
        const double waited = game.WaitUntil(done, limit);
        EXPECT_TRUE(done()) << "still waiting after " << limit << " s";
        return waited;
    }
    // Waits for exactly this stage, not for this one or a later one, so callers name the stages in
    // the order they come.
    void WaitForStage(Stage stage, double limit = 30.0) {
        WaitFor([&] { return Ending().stage() == stage; }, limit);
    }
    // A press and release in the middle of the screen, on no button.
    void TapScreen() {
        game.Press({0.0f, 300.0f});
        game.Release({0.0f, 300.0f});
    }
    // The last night of the summer, its conversations read through, up to
    // its ending's letter.
    void PlayLastNight() {
        // The day has to be set before the night starts, as it is the night of day 31 that leads
        // to the ending.
        DayManager::instance().SetDay(31);
        DayManager::instance().GotoNight();
        WaitFor(
            [&] {
                // The stage is checked before tapping, so no tap is sent once the letter is up,
                // not even by the extra call WaitFor makes.
                if (Ending().stage() == Stage::Letter) return true;
                game.TapResultWindow(0.0);
                return false;
            },
            40.0);
    }
    std::string Picture(const std::string& path) {
        // The object and its image are used without a check, so the path must name an existing
        // object that has an Image.
        return game.Find(path)->GetComponent<engine::Image>()->sprite();
    }

    GameHarness game;
};

TEST_F(EndingTest, TapsDuringTheLetterAndBeforeTheTitleCardDoNothing) {
    PlayLastNight();
    // Kind 1 is the normal ending, reached here with nothing added to the collection. The montage
    // test below expects 0 for the good one.
    EXPECT_EQ(game.Value("/ending/kind"), 1);
    EXPECT_EQ(game.Value("/ending/isShowEnding"), true);
    EXPECT_EQ(Picture("Canvas-Ending/EndingPanel/BG"), "normaleEndBg");
    TapScreen();
    game.Wait(2);
    TapScreen();
    EXPECT_EQ(Ending().stage(), Stage::Letter);
    EXPECT_EQ(Ending().tapState, -1);

    // The letter scrolls up by itself to its button at the end.
    engine::ScrollRect* scroll = Ending().scrollRect.get();
    // The position falls towards 0 at the bottom, so a smaller value later means that the letter
    // has moved on.
    const float top = scroll->verticalNormalizedPosition();
    game.Wait(3);
    EXPECT_LT(scroll->verticalNormalizedPosition(), top);
    // The limit is generous because the letter is left to scroll at its own pace. The button is
    // tapped only after the end is reached.
    WaitFor([&] { return scroll->verticalNormalizedPosition() <= 0.0f; }, 300.0);
    game.Tap(kLetter);
    EXPECT_NE(Ending().stage(), Stage::Letter);
    EXPECT_EQ(Picture(kLetter), "btnLetter02");

    // No montage in the normal ending: the congratulation follows.
    WaitForStage(Stage::Congratulation, 2.0);
    // This tap comes before the title card is in and must not be kept for later: the stage still
    // has to reach FinalTap by itself.
    TapScreen();
    EXPECT_EQ(Ending().stage(), Stage::Congratulation) << "the title card is not in yet";
    WaitForStage(Stage::FinalTap, 3.0);
    EXPECT_EQ(Picture("Canvas-Ending/Title"), "normalEndTitle");
    // The day is still 31, as the roll into the next summer waits for the last tap.
    EXPECT_EQ(DayManager::instance().GetDay(), 31);
}

TEST_F(EndingTest, AfterTheEndingTheNextSummerStartsOnDayOneWithTenClocksOnce) {
    // Read before the night, so that the 10 clocks are measured against what the player held
    // before the ending.
    const int clocks = game.Value("/GameManager/nowMagicClock").get<int>();
    PlayLastNight();
    // Closing the letter directly saves waiting for it to scroll to its button, which the test
    // above covers.
    Ending().TapCloseButton();
    WaitForStage(Stage::FinalTap, 5.0);
    TapScreen();
    EXPECT_EQ(Ending().stage(), Stage::Leaving);
    // The flash, then the title, from which the next summer starts.
    game.Wait(3);
    EXPECT_EQ(game.Value("/title/shown"), true);
    EXPECT_EQ(game.Value("/title/fromEnding"), true) << "the title read the ending's mark";
    ASSERT_TRUE(game.StartFromTitle());
    EXPECT_EQ(game.Value("/DayManager/day"), 1);
    EXPECT_EQ(game.Value("/DayManager/loopCount"), 1);
    EXPECT_EQ(game.Value("/DayManager/isNightEvent"), false);
    EXPECT_EQ(game.Value("/GameManager/nowMagicClock"), clocks + 10);
    EXPECT_EQ(game.Value("/ending/playing"), false);
    // The mark for the gift is stored as text and reads "False" once the clocks are given. The
    // relaunch below shows that loading the save does not add them again.
    EXPECT_EQ(game.store().GetString("AddMagicalClock", ""), "False");

    ASSERT_TRUE(game.Relaunch());
    EXPECT_EQ(game.Value("/DayManager/day"), 1);
    EXPECT_EQ(game.Value("/DayManager/loopCount"), 1);
    EXPECT_EQ(game.Value("/GameManager/nowMagicClock"), clocks + 10) << "given once";
}

TEST_F(EndingTest, TheGoodEndingsMontageShowsTheHeldPhotosFirst) {
    CollectionManager& entries = CollectionManager::instance();
    // Takes the first row of the photo subtype from the table instead of a fixed id. The -1 means
    // none found yet and also ends the loop once a photo is set.
    int photo = -1;
    const auto& rows = entries.table().list;
    for (size_t id = 0; id < rows.size() && photo < 0; ++id) {
        if (rows[id].SUBTYPE == CollectionManager::kPhoto) photo = static_cast<int>(id);
    }
    ASSERT_GE(photo, 0);
    // The entries are added before the last night is played, and with them the ending is kind 0
    // instead of 1.
    entries.AddCollection(photo);
    entries.AddCollection(29);
    entries.AddCollection(30);
    PlayLastNight();
    EXPECT_EQ(game.Value("/ending/kind"), 0);
    EXPECT_EQ(Picture("Canvas-Ending/EndingPanel/BG"), "goodEndBg");
    Ending().TapCloseButton();
    // Unlike the normal ending, this one passes through the montage before the congratulation.
    WaitForStage(Stage::Montage, 2.0);
    WaitForStage(Stage::Congratulation, 3.0);
    // The held photo takes the first place, and the next place shows endingMontage01 instead of an
    // entry from the collection.
    EXPECT_EQ(Picture("Canvas-Ending/PhotoGrp/Photo01"), entries.GetSprite(photo));
    EXPECT_EQ(Picture("Canvas-Ending/PhotoGrp/Photo02"), "endingMontage01");
    // In a JSON pointer "~1" stands for a slash inside a key, so this reads the object
    // "Canvas-Ending/PhotoGrp/Photo10".
    EXPECT_EQ(game.Value("/objects/Canvas-Ending~1PhotoGrp~1Photo10/active"), true);
    WaitForStage(Stage::FinalTap, 3.0);
    EXPECT_EQ(Picture("Canvas-Ending/Title"), "goodEndTitle");
}

TEST_F(EndingTest, AReplayEndsWithItsMessageAndChangesNothing) {
    DayManager& days = DayManager::instance();
    // Day 7 and time 1234 are away from the start of a summer and from its last day, so a replay
    // that rolled the calendar over would show.
    days.SetDay(7);
    days.time = 1234;
    const auto friends = game.Value("/characters/charaInfoList");
    const int loop = days.loopCount;

    Ending().PlayReplay(0);
    EXPECT_EQ(game.Value("/ending/replay"), true);
    WaitForStage(Stage::Letter);
    Ending().TapCloseButton();
    WaitForStage(Stage::FinalTap, 6.0);
    TapScreen();
    WaitForStage(Stage::ReplayMessage, 2.0);
    // The message does take a tap, unlike the letter, where tapState is -1.
    EXPECT_EQ(Ending().tapState, 2);
    EXPECT_EQ(game.Value("/objects/Canvas-Ending~1TextWindow/active"), true);
    // The real ending sets this to true; a replay must leave it false.
    EXPECT_EQ(game.Value("/ending/isShowEnding"), false);
    TapScreen();
    EXPECT_EQ(Ending().stage(), Stage::None);
    EXPECT_EQ(game.Value("/objects/Canvas-Ending~1TextWindow/active"), false);

    EXPECT_EQ(days.GetDay(), 7);
    EXPECT_EQ(days.loopCount, loop);
    EXPECT_EQ(game.Value("/characters/charaInfoList"), friends);
    // A real ending leaves a mark that the title reads. A replay returns to the running day, so
    // the key must not be there.
    EXPECT_FALSE(game.store().HasKey("fromEnding"));
    // The clock is given a second to run, to show that closing the message lets the day continue
    // from 1234.
    game.Wait(1);
    EXPECT_GT(days.time, 1234.0f) << "the day goes on";
}

}  // namespace
