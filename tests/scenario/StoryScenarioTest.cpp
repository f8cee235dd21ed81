// Every conversation of the game's own data played on the story screen the
// way a player reads it: tap to complete a line, tap to take the next, until
// the close button comes. Each one must end, name only pictures that exist
// and leave nothing in the error log.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PictureLibrary.h"
#include "engine/Text.h"
#include "support/GameHarness.h"
#include "ui/ViewObserver_Story.h"
#include "visitors/StoryManager.h"

namespace {

constexpr const char* kBox = "Canvas-story/DocumentRoot/MessageBox";
constexpr const char* kClose = "Canvas-story/DocumentRoot/BUTTON_close";

class StoryScenario : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.Launch()); }

    GameHarness game;
};

TEST_F(StoryScenario, ATwoSpeakerConversationPlaysToItsEndAndMarksTheSpeakerMet) {
    // さやか's first talk on the beach, with そーすけ.
    EXPECT_EQ(game.Value("/characters/charaInfoList/8/isGet"), false);
    game.driver().OpenStory(49, false);
    EXPECT_EQ(game.Value("/storyPlayer/open"), true);
    EXPECT_EQ(game.Value("/characters/charaInfoList/8/isGet"), true);
    auto* screen = engine::GameObject::FindObjectOfType<ViewObserver_Story>(true);
    std::set<std::string> speakers;
    int taps = 0;
    while (StoryManager::instance().IsRunning() && taps < 100) {
        if (!screen->realLeftName.empty()) speakers.insert(screen->realLeftName);
        if (!screen->realRightName.empty()) speakers.insert(screen->realRightName);
        game.Tap(kBox);
        ++taps;
        game.Frames(1);
    }
    EXPECT_EQ(speakers, (std::set<std::string>{"そーすけ", "さやか"}));
    EXPECT_EQ(game.Value("/storyPlayer/currentLine"), 13);
    EXPECT_EQ(game.Value("/objects/" + std::string("Canvas-story~1DocumentRoot~1BUTTON_close") +
                         "/active"),
              true);
    // Playing marks nothing seen: the caller decides.
    EXPECT_EQ(game.Value("/stories/sheets/8/isGet/0"), false);
    game.Tap(kClose);
    EXPECT_EQ(game.Value("/storyPlayer/open"), false);
    EXPECT_EQ(game.Value("/menus/menuOpenCount"), 0);
}

TEST_F(StoryScenario, EveryConversationOfTheDataEndsWithPicturesThatExist) {
    StoryManager& stories = StoryManager::instance();
    auto* screen = engine::GameObject::FindObjectOfType<ViewObserver_Story>(true);
    ASSERT_NE(screen, nullptr);
    engine::PictureLibrary& pictures = engine::PictureLibrary::Shared();
    const int rows = static_cast<int>(stories.events().list.size());
    for (int row = 0; row < rows; ++row) {
        game.driver().OpenStory(row, true);
        int taps = 0;
        while (stories.IsRunning() && taps < 400) {
            for (const auto* image : {screen->leftCharImage.get(), screen->rightCharImage.get()}) {
                if (image->gameObject()->activeSelf()) {
                    EXPECT_TRUE(pictures.Size(image->sprite())) << row << ": " << image->sprite();
                }
            }
            game.Tap(kBox);
            ++taps;
        }
        EXPECT_FALSE(stories.IsRunning()) << "row " << row << " never ends";
        EXPECT_GT(stories.scenariosList.scenarios.size(), 0u) << row;
        for (const auto* image : {screen->bgImage.get(), screen->placeIcon.get()}) {
            EXPECT_TRUE(pictures.Size(image->sprite())) << row << ": " << image->sprite();
        }
        EXPECT_FALSE(screen->titleText->text().empty()) << row;
        game.Tap(kClose);
        ASSERT_FALSE(screen->IsShown()) << row;
    }
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

}  // namespace
