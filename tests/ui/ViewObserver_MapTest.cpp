// The map and its place popup on the game's own scene, opened from the icon
// bar: the completion backgrounds, closed places and rows without a slot,
// the memory carousel, and the places that open while the map was away.

#include "ui/ViewObserver_Map.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Entity_OdekakeEventParam.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "outing/OdekakeManager.h"
#include "outing/PlaceManager.h"
#include "support/GameHarness.h"
#include "ui/ViewObserver_MapPopup.h"

namespace {

// Rows of the game's place table.
constexpr int kBeach = 4;      // open at a new game, 7 memories
constexpr int kSunflower = 7;  // closed at a new game
constexpr int kHospital = 18;  // WEIGHT -1
constexpr int kIsland = 17;    // 3 memories
constexpr int kCove = 10;
constexpr int kHomeRows = 4;

const char* kPopup = "Canvas-MapPopup/DocumentRoot/";

class MapScreen : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.Launch()); }
    void TearDown() override {
        ViewObserver_MapPopup::openMemory.Unplug();
        ViewObserver_Map::startNewPlace.Unplug();
    }

    static int Slot(int row) { return row < kHomeRows ? 0 : row - kHomeRows + 1; }
    std::string Icon(int row) const { return "/mapScreen/icons/" + std::to_string(Slot(row)); }
    void OpenMap() {
        ASSERT_TRUE(game.Tap("Canvas-Footer/Icon_map"));
        game.Wait(0.5);
    }
    void OpenPlace(int row) {
        ASSERT_TRUE(
            game.Tap("Canvas-Map/DocumentRoot/Icons/Icon" + std::to_string(Slot(row)) + "/iconBg"));
        game.Wait(0.5);
    }
    // The outing events of a place that have a memory picture.
    static std::vector<int> Memories(const std::string& place) {
        std::vector<int> ids;
        const auto& rows = OdekakeManager::instance().table().list;
        for (int id = 0; id < static_cast<int>(rows.size()); ++id) {
            if (rows[id].PLACE == place && rows[id].IMAGE_ID != -1) ids.push_back(id);
        }
        return ids;
    }
    static std::vector<int> Events(const std::string& place) {
        std::vector<int> ids;
        const auto& rows = OdekakeManager::instance().table().list;
        for (int id = 0; id < static_cast<int>(rows.size()); ++id) {
            if (rows[id].PLACE == place) ids.push_back(id);
        }
        return ids;
    }
    // Whether the object below root is itself shown.
    bool Shown(const std::string& root, const std::string& below) const {
        engine::GameObject* top = game.Find(root);
        engine::Transform* found = top ? top->transform()->Find(below) : nullptr;
        return found && found->gameObject()->activeSelf();
    }
    static const std::string& Name(int row) { return PlaceManager::instance().GetName(row); }
    // Keeps only the first `keep` memory pictures of the place.
    static void KeepMemories(const std::string& place, size_t keep) {
        auto table = std::make_shared<Entity_OdekakeEventParam>(OdekakeManager::instance().table());
        size_t kept = 0;
        for (auto& row : table->list) {
            if (row.PLACE != place || row.IMAGE_ID == -1) continue;
            if (kept++ >= keep) row.IMAGE_ID = -1;
        }
        OdekakeManager::instance().SetTable(table);
    }

    GameHarness game;
};

TEST_F(MapScreen, EveryPlaceShowsTheBackgroundOfItsCompletion) {
    OdekakeManager& outings = OdekakeManager::instance();
    PlaceManager& places = PlaceManager::instance();
    places.OnVisitable(kCove);
    places.OnVisitable(kIsland);
    // The beach all seen; one of the cove's events; half of the island's
    // rounded up; nothing at the shop street.
    for (int id : Events(Name(kBeach))) outings.isView[id] = true;
    const std::vector<int> cove = Events(Name(kCove));
    outings.isView[cove[0]] = true;
    const std::vector<int> island = Events(Name(kIsland));
    for (size_t i = 0; i < (island.size() + 1) / 2; ++i) outings.isView[island[i]] = true;
    ASSERT_LT(1.0f / cove.size(), 0.5f);

    OpenMap();
    EXPECT_EQ(game.Value("/mapScreen/open"), true);
    EXPECT_EQ(game.Value(Icon(kBeach) + "/stage"), 3);
    EXPECT_EQ(game.Value(Icon(kBeach) + "/complete"), true);
    EXPECT_EQ(game.Value(Icon(kCove) + "/stage"), 1);
    EXPECT_EQ(game.Value(Icon(kCove) + "/complete"), false);
    EXPECT_EQ(game.Value(Icon(kIsland) + "/stage"), 2);
    EXPECT_EQ(game.Value(Icon(kBeach + 1) + "/stage"), 0);
    const auto* bg =
        game.Find("Canvas-Map/DocumentRoot/Icons/Icon" + std::to_string(Slot(kBeach)) + "/iconBg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->GetComponent<engine::Image>()->sprite(), "map_icon_bg_3");
}

TEST_F(MapScreen, AClosedPlaceHasNoIconAndARowOffTheMapHasNoSlot) {
    OpenMap();
    EXPECT_EQ(game.Value(Icon(kSunflower) + "/shown"), false);
    EXPECT_EQ(game.Value(Icon(kSunflower) + "/row"), kSunflower);
    const auto icons = game.Value("/mapScreen/icons");
    for (const auto& icon : icons) EXPECT_NE(icon["row"], kHospital);
    // The home area is one icon; every other row but the hospital has one.
    EXPECT_EQ(icons.size(), PlaceManager::instance().table().list.size() - kHomeRows + 1 - 1);
    EXPECT_FALSE(Shown(
        "Canvas-Map", "DocumentRoot/Icons/Icon" + std::to_string(Slot(kSunflower)) + "/placeName"));

    // Opened later, it shows the next time the map does.
    PlaceManager::instance().OnVisitable(kSunflower);
    ASSERT_TRUE(game.Tap("Canvas-Footer/Icon_map"));
    OpenMap();
    EXPECT_EQ(game.Value(Icon(kSunflower) + "/shown"), true);
}

TEST_F(MapScreen, TheCarouselWrapsAroundAndHidesUnseenMemories) {
    PlaceManager::instance().OnVisitable(kIsland);
    const std::vector<int> memories = Memories(Name(kIsland));
    ASSERT_EQ(memories.size(), 3u);
    OdekakeManager::instance().isView[memories[2]] = true;
    std::vector<int> opened;
    ViewObserver_MapPopup::openMemory.Plug([&opened](int id) { opened.push_back(id); });

    OpenMap();
    OpenPlace(kIsland);
    EXPECT_EQ(game.Value("/mapScreen/popup/open"), true);
    EXPECT_EQ(game.Value("/mapScreen/popup/place"), kIsland);
    EXPECT_EQ(game.Value("/mapScreen/popup/page"), "1/3");
    // Not seen: the unknown picture, "???", and a tap opens nothing.
    EXPECT_EQ(game.Value("/mapScreen/popup/omoideName"), "???");
    const auto* centre = game.Find(std::string(kPopup) + "Carousel/Omoide2/picture");
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->GetComponent<engine::Image>()->sprite(), "memory_unknown");
    ASSERT_TRUE(game.Tap(std::string(kPopup) + "Carousel/Omoide2"));
    game.Wait(0.5);
    EXPECT_TRUE(opened.empty());

    // Left from the first is the last, which was seen.
    ASSERT_TRUE(game.Tap(std::string(kPopup) + "ArrowLeft"));
    game.Wait(0.5);
    EXPECT_EQ(game.Value("/mapScreen/popup/nowOmoideNumber"), 2);
    EXPECT_EQ(game.Value("/mapScreen/popup/page"), "3/3");
    EXPECT_NE(game.Value("/mapScreen/popup/omoideName"), "???");
    EXPECT_NE(centre->GetComponent<engine::Image>()->sprite(), "memory_unknown");
    // Right from the last is the first again.
    ASSERT_TRUE(game.Tap(std::string(kPopup) + "ArrowRight"));
    game.Wait(0.5);
    EXPECT_EQ(game.Value("/mapScreen/popup/nowOmoideNumber"), 0);

    // A tap on the left thumbnail (the last, seen) brings it to the centre
    // and opens it once it has settled.
    ASSERT_TRUE(game.Tap(std::string(kPopup) + "Carousel/Omoide1"));
    EXPECT_TRUE(opened.empty());
    game.Wait(0.5);
    EXPECT_EQ(game.Value("/mapScreen/popup/nowOmoideNumber"), 2);
    EXPECT_EQ(opened, std::vector<int>{memories[2]});
}

TEST_F(MapScreen, DraggingTheCarouselTurnsItAndATapBesideThePanelClosesThePopup) {
    OpenMap();
    OpenPlace(kBeach);
    const int count = static_cast<int>(Memories(Name(kBeach)).size());
    ASSERT_GE(count, 3);
    // The carousel sits at (0, -100); a drag left past half a picture brings
    // the next one, a drag right the one before.
    const auto drag = [this](float toX) {
        game.Press({0, -100});
        for (int step = 1; step <= 10; ++step) game.Move({toX * step / 10.0f, -100});
        game.Release({toX, -100});
        game.Wait(0.3);
    };
    drag(-120);
    EXPECT_EQ(game.Value("/mapScreen/popup/nowOmoideNumber"), 1);
    drag(120);
    drag(120);
    EXPECT_EQ(game.Value("/mapScreen/popup/nowOmoideNumber"), count - 1);
    // A short drag turns nothing.
    drag(-30);
    EXPECT_EQ(game.Value("/mapScreen/popup/nowOmoideNumber"), count - 1);
    EXPECT_EQ(game.Value("/mapScreen/popup/open"), true);

    game.Press({0, -360});
    game.Release({0, -360});
    game.Wait(0.3);
    EXPECT_EQ(game.Value("/mapScreen/popup/open"), false);
    EXPECT_EQ(game.Value("/mapScreen/open"), true);
}

TEST_F(MapScreen, OneMemoryHasNoArrowsOrSidesAndNoneShowsTheUnknownPicture) {
    struct Case {
        size_t keep;
        bool arrows;
        const char* page;
    };
    // Each case keeps fewer of the pictures the one before it kept.
    for (const Case& c : {Case{2, true, "1/2"}, Case{1, false, "1/1"}, Case{0, false, "0/0"}}) {
        SCOPED_TRACE(c.keep);
        PlaceManager::instance().OnVisitable(kIsland);
        KeepMemories(Name(kIsland), c.keep);
        if (!game.Value("/mapScreen/open").get<bool>()) OpenMap();
        OpenPlace(kIsland);
        EXPECT_EQ(game.Value("/mapScreen/popup/page"), c.page);
        EXPECT_EQ(Shown("Canvas-MapPopup", "DocumentRoot/ArrowRight"), c.arrows);
        EXPECT_EQ(Shown("Canvas-MapPopup", "DocumentRoot/ArrowLeft"), c.arrows);
        EXPECT_EQ(Shown("Canvas-MapPopup", "DocumentRoot/Carousel/Omoide1"), c.arrows);
        EXPECT_EQ(Shown("Canvas-MapPopup", "DocumentRoot/Carousel/Omoide3"), c.arrows);
        EXPECT_TRUE(Shown("Canvas-MapPopup", "DocumentRoot/Carousel/Omoide2"));
        EXPECT_EQ(game.Value("/mapScreen/popup/omoideName"), "???");
        game.Back();
        game.Wait(0.3);
        EXPECT_EQ(game.Value("/mapScreen/popup/open"), false);
    }
}

TEST_F(MapScreen, NewPlacesWaitForTheirCardsAndThenBlinkIn) {
    PlaceManager& places = PlaceManager::instance();
    places.AddPlaceList(kSunflower);
    places.AddPlaceList(kCove);
    places.AddPlace();
    std::vector<int> cards;
    ViewObserver_Map* map = nullptr;
    ViewObserver_Map::startNewPlace.Plug([&](ViewObserver_Map& screen, int id) {
        map = &screen;
        cards.push_back(id);
        return true;
    });

    OpenMap();
    // The first card shows at once; the icons wait hidden behind it.
    EXPECT_EQ(cards, std::vector<int>{kSunflower});
    EXPECT_EQ(game.Value(Icon(kSunflower) + "/shown"), false);
    EXPECT_EQ(game.Value(Icon(kCove) + "/shown"), false);
    EXPECT_EQ(places.addPlaceListForMenu.size(), 1u);
    // The cards panel takes the second and then starts the blink-in.
    ASSERT_TRUE(map);
    EXPECT_EQ(places.getNewPlaceID(), kCove);
    bool done = false;
    map->StartUnlockeMove([&done] { done = true; });
    EXPECT_EQ(game.Value(Icon(kSunflower) + "/shown"), true);
    const auto* icon =
        game.Find("Canvas-Map/DocumentRoot/Icons/Icon" + std::to_string(Slot(kCove)) + "/icon");
    ASSERT_TRUE(icon);
    EXPECT_LT(icon->GetComponent<engine::Image>()->color().a, 1.0f);
    game.Wait(0.5);
    EXPECT_FALSE(done);
    game.Wait(1.0);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(icon->GetComponent<engine::Image>()->color().a, 1.0f);
}

TEST_F(MapScreen, WithoutCardsTheNewPlacesAppearAtOnce) {
    // As in a scene without the cards panel.
    ViewObserver_Map::startNewPlace.Plug([](ViewObserver_Map&, int) { return false; });
    PlaceManager& places = PlaceManager::instance();
    places.AddPlaceList(kSunflower);
    places.AddPlace();
    OpenMap();
    game.Wait(1.5);
    EXPECT_EQ(game.Value(Icon(kSunflower) + "/shown"), true);
    EXPECT_FALSE(places.hasNewPlaceID());
    EXPECT_EQ(game.Value("/mapScreen/open"), true);
}

}  // namespace
