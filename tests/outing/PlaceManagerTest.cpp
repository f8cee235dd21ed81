/*
 * Exercises place lookups, the unlocking of places, event counts and the saved state. Unlocking
 * takes two steps: AddPlaceList() queues ids, and AddPlace() opens them, shows banners, stocks the
 * shop and moves the ids to a second list for the menu. getNewPlaceID() then takes them from that
 * list one at a time, so a place can be queued, announced or already seen, and the tests check
 * each stage.
 */
#include "outing/PlaceManager.h"

#include "core/DataError.h"
#include "core/SaveManager.h"
#include "items/ItemManager.h"
#include "support/ItemsScene.h"

namespace {

using Banner = std::pair<SlideBanner, int>;
constexpr auto PLACE = SlideBanner::PLACE;

class PlaceManagerTest : public ItemsScene {};

// Rows 0-3 are home; 4 浜, 5 山, 6 島, 7 森, 8 病院, 9 川.
TEST_F(PlaceManagerTest, LookupsByNameAndMapNumbers) {
    Open();
    struct Case {
        const char* name;
        int row;
        int map;
        bool home;
        bool far;
    };
    // Home rows share map number 0, and the others count on from there: row 4 is 1 and row 9 is 6.
    // An unknown name gives -1 for both.
    const Case cases[] = {
        {"家", 0, 0, true, false},  {"物干し", 3, 0, true, false},  {"浜", 4, 1, false, false},
        {"山", 5, 2, false, true},  {"島", 6, 3, false, true},      {"森", 7, 4, false, false},
        {"川", 9, 6, false, false}, {"ない", -1, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(place->GetPlaceID(c.name, false), c.row);
        EXPECT_EQ(place->GetPlaceID(c.name, true), c.map);
        EXPECT_EQ(place->isHome(c.name), c.home);
        EXPECT_EQ(place->isFar(c.name), c.far);
    }
    EXPECT_EQ(place->GetIsHomeCount(), 4);
    EXPECT_EQ(place->GetPlaceTimeMin(), 10);
    EXPECT_EQ(place->GetName(6), "島");
    // The table ends at row 9. A bad row throws here, whereas a bad name only gives -1.
    EXPECT_THROW(place->GetName(10), DataError);
}

TEST_F(PlaceManagerTest, ACommitOpensAnnouncesAndStocksEachQueuedPlaceOnceInQueueOrder) {
    Open();
    // Filtering happens on entry: -1 and 42 name no row, and the second 9 is already queued.
    for (int id : {9, 5, -1, 9, 7, 42}) place->AddPlaceList(id);
    EXPECT_EQ(place->addPlaceList, (List<int>{9, 5, 7}));
    place->AddPlace();
    EXPECT_EQ(banners, (std::vector<Banner>{{PLACE, 9}, {PLACE, 5}, {PLACE, 7}}));
    EXPECT_TRUE(place->isVivitable(9, true));
    EXPECT_TRUE(place->isVivitable(5, false));
    EXPECT_TRUE(place->addPlaceList.empty());
    // 山 is far: the far item entered the shop.
    EXPECT_TRUE(item->isInShop[6]);
    EXPECT_TRUE(item->isNew[6]);

    // Takes ids from the front, in the order they were queued. An empty list gives -1.
    EXPECT_EQ(place->getNewPlaceID(), 9);
    EXPECT_EQ(place->getNewPlaceID(), 5);
    EXPECT_EQ(place->getNewPlaceID(), 7);
    EXPECT_EQ(place->getNewPlaceID(), -1);
    EXPECT_FALSE(place->hasNewPlaceID());
}

TEST_F(PlaceManagerTest, APlaceWhoseNoticeIsPendingIsNotAnnouncedAgainButOneShownIs) {
    Open();
    place->AddPlaceList(5);
    place->AddPlace();
    place->AddPlaceList(5);
    place->AddPlace();
    EXPECT_EQ(place->addPlaceListForMenu, (List<int>{5}));
    EXPECT_EQ(banners.size(), 1u);

    // Taking the notice removes 5 from the menu list, so the next commit counts it as new and
    // shows a second banner.
    place->getNewPlaceID();
    place->AddPlaceList(5);
    place->AddPlace();
    EXPECT_EQ(place->addPlaceListForMenu, (List<int>{5}));
    EXPECT_EQ(banners.size(), 2u);
}

TEST_F(PlaceManagerTest, CompletionIgnoresRowsOutsideTheLotteryAndWeightHidesOnlyFromDraws) {
    Open();
    EXPECT_FALSE(place->isComplete());
    // Together with rows 0, 1, 2 and 4, open from the start, this leaves only 病院 closed. It has no
    // weight, so it is not needed for completion.
    for (int row : {3, 5, 6, 7, 9}) place->OnVisitable(row);
    EXPECT_TRUE(place->isComplete());
    EXPECT_FALSE(place->isVivitable(8, false));
    place->OnVisitable(8);
    // The second argument asks whether the place can also be drawn. Without it, being open is
    // enough.
    EXPECT_TRUE(place->isVivitable(8, false));
    EXPECT_FALSE(place->isVivitable(8, true));
}

TEST_F(PlaceManagerTest, EventCountsAreKeptByPlaceName) {
    Open();
    place->AddOdekakeEventCount("浜");
    place->AddOdekakeEventCount("浜");
    place->AddOdekakeEventCount("ない");
    EXPECT_EQ(place->GetOdekakeEventCount("浜"), 2);
    EXPECT_EQ(place->GetOdekakeEventCount("家"), 0);
    EXPECT_EQ(place->GetOdekakeEventCount("ない"), -1);
}

TEST_F(PlaceManagerTest, TheStateSurvivesASaveAndAMissingNoticeListClearsThePendingOnes) {
    Open();
    place->AddOdekakeEventCount("川");
    place->AddPlaceList(6);
    place->AddPlace();
    // Queued but not committed, so the two lists differ when they are saved.
    place->AddPlaceList(9);
    SaveAndReopen();
    EXPECT_TRUE(place->isVivitable(6, true));
    EXPECT_EQ(place->GetOdekakeEventCount("川"), 1);
    EXPECT_EQ(place->addPlaceList, (List<int>{9}));
    EXPECT_EQ(place->addPlaceListForMenu, (List<int>{6}));

    // Only the menu list is lost. The queue has its own key and must come through the same load
    // untouched.
    store.DeleteKey(PlaceManager::kAddPlaceForMenuKey);
    place->Load();
    EXPECT_FALSE(place->hasNewPlaceID());
    EXPECT_EQ(place->addPlaceList, (List<int>{9}));
}

TEST_F(PlaceManagerTest, ArraysSavedForAnotherTableCoverTheirRowsAndBadEntriesAreDropped) {
    // Written before Open(), so that the managers find these values when they load.
    SaveManager save(store);
    // Four rows saved: the others keep their new-game openness.
    save.Write(PlaceManager::kVisitableKey, std::vector<bool>{false, true, true, true});
    // Fourteen counts for a table of ten rows: the surplus is cut off, and the first ten are kept.
    save.Write(PlaceManager::kEventCountKey, std::vector<int>(14, 3));
    save.Write(PlaceManager::kAddPlaceKey, List<int>{9, 99, 9, -1});
    save.Write(PlaceManager::kAddPlaceForMenuKey, List<int>{5, 12});
    Open();
    // Row 0 is closed because the saved value says so, although a new game has it open. Row 4 lies
    // beyond the saved four and keeps its open state.
    EXPECT_FALSE(place->isVivitable(0, false));
    EXPECT_TRUE(place->isVivitable(3, false));
    EXPECT_TRUE(place->isVivitable(4, false));
    EXPECT_FALSE(place->isVivitable(9, false));
    EXPECT_EQ(place->placeOdekakeEventCount, std::vector<int>(10, 3));
    EXPECT_EQ(place->addPlaceList, (List<int>{9}));
    EXPECT_EQ(place->addPlaceListForMenu, (List<int>{5}));
    EXPECT_TRUE(Logged("addPlaceList names no place (99)"));
}

}  // namespace
