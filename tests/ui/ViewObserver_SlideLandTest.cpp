// The cards of newly opened places on the map: one per press, the complete
// card once every place is open, then the map's own animation; a press
// while a card is still popping up does nothing.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "outing/PlaceManager.h"
#include "support/GameHarness.h"
#include "ui/ViewObserver_SlideLand.h"

namespace {

using Move = decltype(ViewObserver_SlideLand::startUnlockeMove);

class SlideLandTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.Launch());
        slide = engine::GameObject::FindObjectOfType<ViewObserver_SlideLand>(true);
        ASSERT_NE(slide, nullptr);
        // The map screen is stood in for by an object always shown.
        slide->mapCanvas = engine::GameObject::Find("Canvas-Header");
        previous = ViewObserver_SlideLand::startUnlockeMove.Plug(
            [this](ViewObserver_SlideLand::Action done) {
                ++mapAnimations;
                done();
            });
    }
    void TearDown() override { ViewObserver_SlideLand::startUnlockeMove.Plug(previous); }

    // What the panel shows: the card's text, "complete" or "hidden".
    std::string Shown() const {
        if (!slide->gameObject()->activeSelf()) return "hidden";
        if (slide->complateGrp.obj->activeSelf()) return "complete";
        return slide->normalGrp.text->text();
    }
    void Press() {
        game.Tap("Canvas-Header/HeaderBar");
        game.Wait(0.6);
    }
    // Opens the places as the day change would, each waiting for its card.
    void Open(const std::vector<int>& rows) {
        PlaceManager& places = PlaceManager::instance();
        for (int row : rows) places.AddPlaceList(row);
        places.AddPlace();
    }

    GameHarness game;
    ViewObserver_SlideLand* slide = nullptr;
    Move::Function previous;
    int mapAnimations = 0;
};

TEST_F(SlideLandTest, EachNewPlaceGetsACardThenTheMapAnimates) {
    Open({3, 7, 8});
    PlaceManager& places = PlaceManager::instance();
    slide->StartNewPlace(places.getNewPlaceID());
    // Pressed while it pops up: nothing happens.
    game.Tap("Canvas-Header/HeaderBar");
    EXPECT_NE(Shown().find(places.GetName(3)), std::string::npos) << Shown();
    game.Wait(0.6);
    std::vector<std::string> cards;
    for (int press = 0; press < 5 && Shown() != "hidden"; ++press) {
        cards.push_back(Shown());
        Press();
    }
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_NE(cards[1].find(places.GetName(7)), std::string::npos) << cards[1];
    EXPECT_NE(cards[2].find(places.GetName(8)), std::string::npos) << cards[2];
    EXPECT_EQ(mapAnimations, 1);
    // The icon of the last card is its place's map picture.
    char icon[32];
    std::snprintf(icon, sizeof icon, "slideLandIcon%02d",
                  places.GetPlaceID(places.GetName(8), true) + 1);
    EXPECT_EQ(slide->normalGrp.collectionImage->sprite(), icon);
}

TEST_F(SlideLandTest, TheLastPlaceOpenBringsTheCompleteCardBeforeTheMap) {
    PlaceManager& places = PlaceManager::instance();
    std::vector<int> closed;
    for (int row = 0; row < static_cast<int>(places.table().list.size()); ++row) {
        if (!places.isVivitable(row, false)) closed.push_back(row);
    }
    Open(closed);
    ASSERT_TRUE(places.isComplete());
    slide->StartNewPlace(places.getNewPlaceID());
    game.Wait(0.6);
    std::vector<std::string> shown;
    for (int press = 0; press < 40 && Shown() != "hidden"; ++press) {
        shown.push_back(Shown());
        Press();
    }
    ASSERT_EQ(shown.size(), closed.size() + 1);
    EXPECT_EQ(shown.back(), "complete");
    EXPECT_EQ(mapAnimations, 1);
}

TEST_F(SlideLandTest, OnNoScreenAPressLeavesTheCardAlone) {
    slide->mapCanvas = nullptr;
    Open({3});
    slide->StartNewPlace(PlaceManager::instance().getNewPlaceID());
    game.Wait(0.6);
    const std::string card = Shown();
    Press();
    EXPECT_EQ(Shown(), card);
    EXPECT_EQ(mapAnimations, 0);
}

}  // namespace
