// The first start as a player meets it: the title, the single help page, the
// tour through the real bag and a real outing, the closing texts, and the
// first save only once the tour is over. Quitting half-way keeps nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "core/AnalyticsService.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "items/BagManager.h"
#include "scenes/TutorialManager.h"
#include "support/GameHarness.h"
#include "support/ItemsScene.h"

namespace {

constexpr const char* kTarget = "Canvas-tutorial/TapTarget";
constexpr const char* kTalkLine = "Canvas-story/DocumentRoot/MessageBox";
constexpr const char* kTalkClose = "Canvas-story/DocumentRoot/BUTTON_close";
// A press on the tour's panels, away from the tap target.
constexpr engine::Vector2 kPanelPoint{0, 300};

// Keys a game that was saved at all would hold.
const char* const kSavedKeys[] = {"LastSave", "isTodayCharaStoryEvent", "gameManager_nowCoin",
                                  "backTitle"};

class Tutorial : public testing::Test {
  protected:
    void SetUp() override { game.driver().SetFirstStartTour(true); }

    bool LaunchFromTitle() {
        try {
            game.driver().LaunchFromTitle();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            return false;
        }
        return true;
    }
    int Step() const { return game.Value("/tutorial/step"); }
    int Panel() const { return game.Value("/tutorial/panel"); }
    bool Running() const { return game.Value("/tutorial/active") == true; }
    void Press() {
        game.Press(kPanelPoint);
        game.Release(kPanelPoint);
    }
    bool SavedAnything() {
        for (const char* key : kSavedKeys) {
            if (game.store().HasKey(key)) return true;
        }
        return false;
    }
    // The help page's tap leads into the first talks; the tour follows them.
    void LeaveHelp() {
        game.Wait(0.5);
        Press();
        game.Frames(2);
        for (int talk = 0; talk < 2; ++talk) {
            ASSERT_EQ(game.Value("/result/window"), "story") << "talk " << talk;
            EXPECT_EQ(game.Value("/tutorial/tourShown"), false);
            PlayTalk();
        }
    }
    // Taps through the conversation shown and closes it.
    void PlayTalk() {
        for (int i = 0; i < 100 && !engine::GameObject::Find(kTalkClose); ++i) {
            ASSERT_TRUE(game.Tap(kTalkLine));
        }
        ASSERT_TRUE(game.Tap(kTalkClose));
        game.Wait(0.6);
    }
    // Presses until the results show window, at most 20.
    void PressUntil(const std::string& window) {
        for (int i = 0; i < 20 && game.Value("/result/window") != window; ++i) {
            Press();
            game.Wait(0.6);
        }
        ASSERT_EQ(game.Value("/result/window"), window);
    }
    // Plays the tour up to the closing texts (state 13).
    void PlayToClosingTexts() {
        LeaveHelp();
        ASSERT_EQ(game.Value("/tutorial/tourShown"), true);
        ASSERT_EQ(Panel(), 0);
        Press();  // 1
        Press();  // 2: the tap target over the bag icon
        ASSERT_EQ(Panel(), 2);
        ASSERT_TRUE(game.Tap(kTarget));  // 3: the bag opens
        ASSERT_EQ(game.Value("/bagScreen/open"), true);
        Press();                         // 4
        ASSERT_TRUE(game.Tap(kTarget));  // 5: slot 0 chosen
        ASSERT_EQ(game.Value("/bagScreen/chooser/open"), true);
        ASSERT_TRUE(game.Tap(kTarget));  // 6: the food goes into the bag
        EXPECT_NE(BagManager::instance().GetEquipItemId(0), -1);
        ASSERT_TRUE(game.Tap(kTarget));  // 7: the bag closes
        ASSERT_EQ(game.Value("/bagScreen/open"), false);
        Press();  // 8: he leaves
        EXPECT_EQ(game.Value("/outing/isOutMago"), true);
        Press();  // 9: he is back
        EXPECT_EQ(game.Value("/outing/isOutMago"), false);
        // His results: the came-back notice goes by itself, the place card
        // takes presses; the tour waits on panel 9 for the memory.
        game.Wait(4);
        PressUntil("memory");
        ASSERT_EQ(Panel(), 9);
        Press();  // 10: the memory's first press is the tour's
        ASSERT_EQ(Panel(), 10);
        ASSERT_EQ(game.Value("/result/window"), "memory");
        // Panel 10 lets the results' own windows take their taps.
        ASSERT_TRUE(game.Tap("Canvas-Memory/DocumentRoot/BUTTON_close"));
        game.Wait(0.6);
        ASSERT_TRUE(game.Tap("Canvas-SlideCollection/DocumentRoot/Entry"));
        game.Wait(0.6);
        ASSERT_EQ(game.Value("/result/window"), "reward");
        ASSERT_EQ(Panel(), 10);
        // 11: the end of the results moves the tour on.
        ASSERT_TRUE(game.Tap("Canvas-Reward/DocumentRoot/Panel"));
        game.Wait(0.6);
        ASSERT_EQ(game.Value("/result/isResultEnd"), true);
        ASSERT_EQ(Step(), 13);
    }

    GameHarness game;
};

TEST_F(Tutorial, AFirstStartShowsTheHelpAndSavesNothing) {
    ASSERT_TRUE(LaunchFromTitle());
    EXPECT_TRUE(Running());
    EXPECT_EQ(game.Value("/tutorial/help/zukanPageMax"), 1);
    // No visitors come while the tour runs.
    game.Wait(30);
    EXPECT_EQ(game.Value("/visitors").size(), 0u);
    ASSERT_TRUE(game.Quit());
    EXPECT_FALSE(SavedAnything());
    // The next start runs it again, from the help page.
    ASSERT_TRUE(LaunchFromTitle());
    EXPECT_TRUE(Running());
    EXPECT_EQ(game.Value("/tutorial/help/nowPage"), 0);
}

TEST_F(Tutorial, QuittingHalfWayThroughTheTourLeavesNoSave) {
    ASSERT_TRUE(LaunchFromTitle());
    LeaveHelp();
    Press();
    Press();
    ASSERT_TRUE(game.Tap(kTarget));
    ASSERT_TRUE(game.Away(600));
    ASSERT_TRUE(game.Quit());
    EXPECT_FALSE(SavedAnything());
    ASSERT_TRUE(LaunchFromTitle());
    EXPECT_TRUE(Running());
    EXPECT_EQ(game.Value("/tutorial/tourShown"), false);
}

TEST_F(Tutorial, TheClosingTextsComeOneAfterAnotherAndTheLastPressEndsTheTour) {
    ASSERT_TRUE(LaunchFromTitle());
    PlayToClosingTexts();
    auto analytics = std::make_shared<AnalyticsRecorder>();
    AnalyticsService::Install(analytics);
    struct Uninstall {
        ~Uninstall() { AnalyticsService::Install(nullptr); }
    } uninstall;
    const TutorialManager& tour = TutorialManager::instance();
    ASSERT_EQ(tour.endText.size(), 3u);
    EXPECT_EQ(Panel(), 12);
    const std::string first = game.Value("/tutorial/endText");
    Press();
    const std::string second = game.Value("/tutorial/endText");
    Press();
    const std::string third = game.Value("/tutorial/endText");
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(Panel(), 12);
    Press();
    EXPECT_EQ(Panel(), 11);
    EXPECT_TRUE(Running());
    Press();
    EXPECT_FALSE(Running());
    EXPECT_EQ(game.Value("/tutorial/tourShown"), false);
    EXPECT_EQ(analytics->names, std::vector<std::string>{"tutorial_end"});
    // The first save comes with the next quit; the next start has no tour.
    EXPECT_FALSE(SavedAnything());
    ASSERT_TRUE(game.Quit());
    EXPECT_TRUE(game.store().HasKey("LastSave"));
    ASSERT_TRUE(LaunchFromTitle());
    EXPECT_FALSE(Running());
    EXPECT_EQ(game.Value("/tutorial/help"), nullptr);
}

}  // namespace
