// The title as a player meets it: the maker's logo, a first tap that only
// skips it, a second that starts the game; the way back from the game with
// no logo and no jingle; the options window and the quit window over it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameDriver.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "engine/AudioRecorder.h"
#include "engine/GameObject.h"
#include "scenes/TitleManager.h"
#include "support/GameHarness.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* kStart = "Canvas-title/DocumentRoot/BUTTON_start";

class TitleScene : public testing::Test {
  protected:
    std::string Stage() const { return game.Value("/title/stage"); }
    std::string Scene() const { return game.Value("/scene"); }
    TitleManager& Title() const { return *engine::GameObject::FindObjectOfType<TitleManager>(); }
    static int Effects(const std::string& clip) {
        const auto& entries = TestWorld::audio().entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const auto& e) {
            return e.action == engine::AudioRecorder::Action::Effect && e.clip == clip;
        }));
    }
    // Frames until the game scene is up, at most a few seconds.
    bool WaitForGame() {
        for (int i = 0; i < 150 && Scene() != "main"; ++i) game.Frames(1);
        game.Frames(1);
        return Scene() == "main" && game.Value("/GameManager/loaded") == true;
    }

    GameHarness game;
};

TEST_F(TitleScene, AFirstTapSkipsTheLogoAndTheSecondStartsTheGame) {
    ASSERT_TRUE(game.Launch(GameDriver::kTitleScene));
    EXPECT_EQ(Stage(), "logo");
    EXPECT_EQ(game.Value("/title/logo"), true);
    game.Wait(1.1);
    EXPECT_EQ(Effects("VAMEL"), 1);

    ASSERT_TRUE(game.Tap(kStart));
    EXPECT_EQ(Stage(), "prompt");
    EXPECT_EQ(game.Value("/title/logo"), false);
    EXPECT_EQ(game.Value("/title/white"), false);
    // The music starts with the skip.
    EXPECT_TRUE(TestWorld::audio().IsMusicPlaying(0) || TestWorld::audio().IsMusicPlaying(1));
    game.Wait(1);
    EXPECT_EQ(Scene(), "top");

    // The game scene takes over as soon as its load is done.
    ASSERT_TRUE(game.Tap(kStart));
    EXPECT_TRUE(WaitForGame());
}

TEST_F(TitleScene, ADragAcrossTheTitleIsNoTap) {
    ASSERT_TRUE(game.Launch(GameDriver::kTitleScene));
    game.Wait(4.5);
    game.Press({0, -200});
    game.Move({0, 0});
    game.Move({0, 200});
    game.Release({0, 200});
    EXPECT_EQ(game.Value("/title/isTap"), false);
    EXPECT_EQ(game.Value("/title/isDrag"), false);
    game.Wait(1);
    EXPECT_EQ(Scene(), "top");
}

TEST_F(TitleScene, TheLogoFadesByItselfAndThePromptBlinks) {
    ASSERT_TRUE(game.Launch(GameDriver::kTitleScene));
    game.Wait(2.5);
    EXPECT_EQ(Stage(), "fading");
    game.Wait(2);
    EXPECT_EQ(Stage(), "prompt");
    EXPECT_EQ(game.Value("/title/logo"), false);
    // 1.8 s shown, 0.3 s hidden.
    bool hidden = false, shown = false;
    for (int i = 0; i < 70; ++i) {
        game.Frames(1);
        (game.Value("/title/prompt") == true ? shown : hidden) = true;
    }
    EXPECT_TRUE(shown && hidden);
}

TEST_F(TitleScene, ComingBackFromTheGameShowsNeitherLogoNorJingle) {
    ASSERT_TRUE(game.Launch());
    GameManager::instance().ShowBackTitleWindow();
    game.Frames(1);
    ASSERT_TRUE(game.Tap("Canvas-backTitle/DocumentRoot/BUTTON_yes"));
    game.Frames(2);
    ASSERT_EQ(Scene(), "top");
    EXPECT_EQ(game.Value("/title/backTitle"), true);
    EXPECT_EQ(game.Value("/title/logo"), false);
    EXPECT_EQ(Stage(), "prompt");
    TestWorld::audio().Clear();
    game.Wait(3);
    EXPECT_EQ(Effects("VAMEL"), 0);
    // The flag is spent: the next start shows the logo again.
    EXPECT_EQ(game.store().GetString("backTitle"), "False");
    // One tap starts the game again, and the save came along.
    ASSERT_TRUE(game.Tap(kStart));
    EXPECT_TRUE(WaitForGame());
    EXPECT_EQ(game.Value("/saveFlags/LastSave"), true);
}

TEST_F(TitleScene, TapsUnderTheOptionsWindowDoNotStartTheGame) {
    ASSERT_TRUE(game.Launch(GameDriver::kTitleScene));
    // The options cannot open over the logo.
    ASSERT_TRUE(game.Tap("Canvas-title/DocumentRoot/BUTTON_option"));
    EXPECT_EQ(game.Value("/title/windows/option"), false);
    game.Wait(4.5);
    ASSERT_TRUE(game.Tap("Canvas-title/DocumentRoot/BUTTON_option"));
    ASSERT_EQ(game.Value("/title/windows/option"), true);
    game.Press({0, -450});
    game.Release({0, -450});
    Title().Clicked();
    game.Wait(1);
    EXPECT_EQ(game.Value("/title/isTap"), false);
    EXPECT_EQ(Scene(), "top");
    // Closed, the title starts the game on a tap.
    ASSERT_TRUE(game.Tap("Canvas-option/DocumentRoot/BUTTON_close"));
    ASSERT_TRUE(game.Tap(kStart));
    EXPECT_TRUE(WaitForGame());
}

TEST_F(TitleScene, TheBackKeyAsksToQuitAndYesQuits) {
    ASSERT_TRUE(game.Launch(GameDriver::kTitleScene));
    game.Wait(4.5);
    ASSERT_TRUE(game.Back());
    EXPECT_EQ(game.Value("/title/windows/quit"), true);
    // A tap on the title is not a start while the window asks.
    Title().Clicked();
    EXPECT_EQ(game.Value("/title/isTap"), false);
    ASSERT_TRUE(game.Back());
    EXPECT_EQ(game.Value("/title/windows/quit"), false);
    ASSERT_TRUE(game.Back());
    ASSERT_TRUE(game.Tap("Canvas-windowQuitGame/DocumentRoot/BUTTON_no"));
    EXPECT_EQ(game.Value("/title/windows/quit"), false);
    ASSERT_TRUE(game.Back());
    ASSERT_TRUE(game.Tap("Canvas-windowQuitGame/DocumentRoot/BUTTON_yes"));
    EXPECT_FALSE(game.running());
}

TEST_F(TitleScene, TheBackKeyOnTheOptionsSavesAndClosesThem) {
    ASSERT_TRUE(game.Launch(GameDriver::kTitleScene));
    game.Wait(4.5);
    ASSERT_TRUE(game.Tap("Canvas-title/DocumentRoot/BUTTON_option"));
    ASSERT_TRUE(game.Tap("Canvas-option/DocumentRoot/SECTION_push/SECTION_on/BUTTON_on"));
    game.store().DeleteKey("isPushNotifySend");
    ASSERT_TRUE(game.Back());
    EXPECT_EQ(game.Value("/options/shown"), false);
    EXPECT_EQ(game.store().GetString("isPushNotifySend"), "False");
    // The back key closed the options only; no quit window came up.
    EXPECT_EQ(game.Value("/title/windows/quit"), false);
}

TEST_F(TitleScene, AfterAnEndingTheTitleFadesInFromWhiteAndAsksForAReview) {
    ASSERT_TRUE(game.Launch());
    SaveManager::instance().Write("fromEnding", true);
    GameManager::instance().BackTitle();
    game.Frames(2);
    ASSERT_EQ(Scene(), "top");
    EXPECT_EQ(game.Value("/title/fromEnding"), true);
    EXPECT_EQ(game.Value("/title/white"), true);
    EXPECT_EQ(game.Value("/title/logo"), false);
    game.Wait(1.5);
    EXPECT_EQ(game.Value("/title/windows/review"), false);
    game.Wait(3);
    EXPECT_EQ(game.Value("/title/white"), false);
    EXPECT_EQ(game.Value("/title/windows/review"), true);
    EXPECT_EQ(Effects("VAMEL"), 0);
}

}  // namespace
