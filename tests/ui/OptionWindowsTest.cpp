// The options window and the small windows in the game as a player meets
// them: each switch on disk at its press, the music starting again from its
// start, a silent press that turns the effects off, the help pager's taps
// and swipes, the links from the settings, and the review's answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameDriver.h"
#include "engine/AudioRecorder.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "support/GameHarness.h"
#include "support/TestWorld.h"
#include "ui/HelpManager.h"

namespace {

constexpr const char* kRoot = "Canvas-option/DocumentRoot/";

class OptionWindows : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.Launch());
        ASSERT_TRUE(game.Tap("Canvas-Header/optionButton"));
        ASSERT_EQ(game.Value("/options/shown"), true);
    }
    bool Tap(const std::string& path) { return game.Tap(kRoot + path); }
    static int Count(engine::AudioRecorder::Action action, const std::string& clip = "") {
        const auto& entries = TestWorld::audio().entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const auto& e) {
            return e.action == action && (clip.empty() || e.clip == clip);
        }));
    }
    const HelpManager* Pager() const { return engine::GameObject::FindObjectOfType<HelpManager>(); }
    // Frames until the pager has come near its page and takes input.
    void Settle() {
        for (int i = 0; i < 60 && Pager() && !Pager()->isStartPosition; ++i) game.Frames(1);
    }

    GameHarness game;
};

TEST_F(OptionWindows, EachSwitchIsOnDiskAtItsPress) {
    struct Case {
        const char* section;
        const char* key;
    };
    for (const Case& c : {Case{"SECTION_bgm", "isBGMPlay"}, Case{"SECTION_se", "isSEPlay"},
                          Case{"SECTION_push", "isPushNotifySend"}}) {
        SCOPED_TRACE(c.key);
        const std::string section = c.section;
        ASSERT_TRUE(Tap(section + "/SECTION_on/BUTTON_on"));
        EXPECT_EQ(game.store().GetString(c.key), "False");
        EXPECT_EQ(game.Value(std::string("/options/") + c.key), false);
        EXPECT_EQ(engine::GameObject::Find(kRoot + section + "/SECTION_on"), nullptr);
        ASSERT_TRUE(Tap(section + "/SECTION_off/BUTTON_off"));
        EXPECT_EQ(game.store().GetString(c.key), "True");
    }
    // A new launch shows what was stored.
    ASSERT_TRUE(Tap("SECTION_push/SECTION_on/BUTTON_on"));
    ASSERT_TRUE(game.Relaunch());
    ASSERT_TRUE(game.Tap("Canvas-Header/optionButton"));
    EXPECT_EQ(game.Value("/options/isPushNotifySend"), false);
    EXPECT_NE(engine::GameObject::Find(std::string(kRoot) + "SECTION_push/SECTION_off"), nullptr);
}

TEST_F(OptionWindows, MusicOffAndOnAgainPlaysTheTuneFromItsStart) {
    using A = engine::AudioRecorder::Action;
    TestWorld::audio().Clear();
    ASSERT_TRUE(Tap("SECTION_bgm/SECTION_on/BUTTON_on"));
    EXPECT_EQ(game.Value("/options/canPlayBGM"), false);
    EXPECT_FALSE(TestWorld::audio().IsMusicPlaying(0) || TestWorld::audio().IsMusicPlaying(1));
    ASSERT_TRUE(Tap("SECTION_bgm/SECTION_off/BUTTON_off"));
    EXPECT_EQ(game.Value("/options/canPlayBGM"), true);
    // The tune is set anew (not resumed) and loops.
    EXPECT_GE(Count(A::Music, "BGM1"), 1);
    bool looping = false;
    for (int p = 0; p < engine::Audio::kMusicPlayers; ++p) {
        const auto& player = TestWorld::audio().player(p);
        if (player.playing && player.clip == "BGM1") looping = player.loop;
    }
    EXPECT_TRUE(looping);
}

TEST_F(OptionWindows, TurningEffectsOffIsSilentAndTurningThemOnIsHeard) {
    using A = engine::AudioRecorder::Action;
    TestWorld::audio().Clear();
    ASSERT_TRUE(Tap("SECTION_se/SECTION_on/BUTTON_on"));
    EXPECT_EQ(Count(A::Effect), 0);
    ASSERT_TRUE(Tap("SECTION_se/SECTION_off/BUTTON_off"));
    EXPECT_EQ(Count(A::Effect, "BUTTON_OK"), 1);
}

TEST_F(OptionWindows, TheHelpTakesFourTapsToItsLastPageAndTheFifthClosesIt) {
    ASSERT_TRUE(Tap("SECTION_help/BUTTON_look"));
    ASSERT_NE(Pager(), nullptr);
    EXPECT_EQ(Pager()->zukanPageMax, 5);
    for (int page = 1; page <= 4; ++page) {
        Settle();
        game.Press({0, 0});
        game.Release({0, 0});
        ASSERT_NE(Pager(), nullptr);
        EXPECT_EQ(Pager()->nowPage, page);
    }
    Settle();
    game.Press({0, 0});
    game.Release({0, 0});
    game.Wait(1);
    EXPECT_EQ(Pager(), nullptr);
    // The options stay open under it.
    EXPECT_EQ(game.Value("/options/shown"), true);
}

TEST_F(OptionWindows, TheHelpSwipesBothWaysAndASlowDragIsATap) {
    ASSERT_TRUE(Tap("SECTION_help/BUTTON_look"));
    Settle();
    // A swipe to the left goes forward.
    game.Press({200, 0});
    game.Move({-100, 0});
    game.Release({-100, 0});
    EXPECT_EQ(Pager()->nowPage, 1);
    Settle();
    // A swipe to the right goes back.
    game.Press({-200, 0});
    game.Move({100, 0});
    game.Release({100, 0});
    EXPECT_EQ(Pager()->nowPage, 0);
    Settle();
    // On the first page a swipe to the right does nothing.
    game.Press({-200, 0});
    game.Move({100, 0});
    game.Release({100, 0});
    EXPECT_EQ(Pager()->nowPage, 0);
    Settle();
    // Small steps never make a swipe: the release is a tap, forward.
    game.Press({0, 0});
    for (float x = 20; x <= 200; x += 20) game.Move({x, 0});
    game.Release({200, 0});
    EXPECT_EQ(Pager()->nowPage, 1);
}

TEST_F(OptionWindows, WithoutPagesSetTheTermsAndPrivacyShowInTheGame) {
    for (const char* button : {"BUTTON_rule", "BUTTON_privacy"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Tap(button));
        engine::GameObject* body = engine::GameObject::Find("Canvas-document/DocumentRoot/Body");
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->GetComponent<engine::Text>()->text().empty());
        ASSERT_TRUE(game.Back());
        EXPECT_EQ(engine::GameObject::Find("Canvas-document"), nullptr);
        EXPECT_EQ(game.Value("/options/shown"), true);
    }
    EXPECT_TRUE(game.openedLinks().empty());
}

TEST(ReviewWindow, YesAndNoStopTheRequestForGoodAndCloseDoesNot) {
    struct Case {
        const char* button;
        bool asksAgain;
    };
    for (const Case& c :
         {Case{"BUTTON_yes", false}, Case{"BUTTON_no", false}, Case{"BUTTON_close", true}}) {
        SCOPED_TRACE(c.button);
        GameHarness game;
        ASSERT_TRUE(game.Launch(GameDriver::kTitleScene));
        auto show = [] {
            engine::GameObject* window = nullptr;
            engine::GameObject::ForEachObject(true, [&](engine::GameObject& o) {
                if (o.name() == "Canvas-windowReview") window = &o;
                return window == nullptr;
            });
            window->SetActive(true);
        };
        show();
        game.Frames(1);
        ASSERT_EQ(game.Value("/options/review/shown"), true);
        ASSERT_TRUE(game.Tap(std::string("Canvas-windowReview/DocumentRoot/") + c.button));
        EXPECT_EQ(game.Value("/options/review/shown"), false);
        // The store page is not set in this build: nothing opens.
        EXPECT_TRUE(game.openedLinks().empty());
        ASSERT_TRUE(game.Relaunch());
        show();
        game.Frames(1);
        EXPECT_EQ(game.Value("/options/review/shown"), c.asksAgain);
    }
}

}  // namespace
