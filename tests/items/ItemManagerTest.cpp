/*
 * Checks the owned items, the shop stock and the new marks over a table of ten items. AddItem and
 * ConsumeItem change the owned list, whose order is the order of acquisition, while AddNewItem
 * opens shop items by the name of an unlock and marks them new. The shop flags and marks are
 * indexed by item id, the owned list by position. A magical clock bypasses the list and is counted
 * in the game manager.
 */
#include "items/ItemManager.h"

#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "support/ItemsScene.h"

namespace {

using type = ItemManager::type;

class ItemManagerTest : public ItemsScene {
  protected:
    // Keeps the list order, so comparing two results also checks where an entry stands and not
    // only that it exists.
    std::vector<std::pair<int, int>> Owned() const {
        std::vector<std::pair<int, int>> owned;
        for (const auto& entry : item->itemList) owned.emplace_back(entry.id, entry.number);
        return owned;
    }
};

TEST_F(ItemManagerTest, AFirstStartOwnsOneOfEachFoodAndStocksTheShopFromTheTable) {
    Open();
    EXPECT_EQ(Owned(), (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {9, 1}}));
    EXPECT_EQ(item->isInShop,
              (std::vector<bool>{true, true, true, true, true, false, false, false, false, false}));
    EXPECT_FALSE(item->hasNew());
}

// itemMax is 5; item 0 is consumable, item 2 permanent.
TEST_F(ItemManagerTest, AddingCapsConsumablesAfterTheFirstAcquisitionAndHoldsPermanentsOnce) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> counts;
        int expected;
    };
    // The cap is applied when an entry already exists: 3 + 4 makes 7 and is cut to 5, but a first
    // grant of 9 is stored whole. One more makes 10, which is then cut to 5. The permanent item
    // ignores the amounts and stays at one.
    const Case cases[] = {
        {"below the cap stops at the cap", 3, {3, 4}, 5},
        {"at the cap stays there", 3, {5, 1}, 5},
        {"a first acquisition above the cap is kept whole", 3, {9}, 9},
        {"and the next add brings it down to the cap", 3, {9, 1}, 5},
        {"a permanent item stays at one", 2, {1, 3, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        // The starting foods are removed, so that the count of entries below shows that repeated
        // adds share a single entry.
        item->itemList.clear();
        for (int count : c.counts) item->AddItem(c.id, count);
        ASSERT_EQ(item->GetHaveItem(), 1);
        EXPECT_EQ(item->GetItemNumberFromID(c.id), c.expected);
    }
}

TEST_F(ItemManagerTest, ConsumingTheLastUnitRemovesTheEntryAndALaterAddAppendsIt) {
    Open();
    item->AddItem(3, 1);
    item->AddItem(2, 1);
    item->ConsumeItem(0);
    EXPECT_FALSE(item->IsGetItem(0));
    EXPECT_EQ(item->GetItemNumberFromID(0), 0);
    // Item 0 stood first with one unit; its entry is erased and the others move up. Added again
    // later, it goes to the end and does not get its old place back.
    EXPECT_EQ(Owned(), (std::vector<std::pair<int, int>>{{1, 1}, {9, 1}, {3, 1}, {2, 1}}));

    item->ConsumeItem(2);  // permanent: nothing changes
    item->ConsumeItem(5);  // not owned: nothing changes
    item->AddItem(0, 2);
    EXPECT_EQ(Owned(), (std::vector<std::pair<int, int>>{{1, 1}, {9, 1}, {3, 1}, {2, 1}, {0, 2}}));
}

TEST_F(ItemManagerTest, AMagicalClockGoesToTheGameCountAndNeverToTheListOrTheShop) {
    Open();
    game->nowMagicClock = 3;
    item->AddItem(4, 2);
    EXPECT_EQ(game->nowMagicClock, 5);
    EXPECT_FALSE(item->IsGetItem(4));
    // For a clock the number comes from the game count, 3 + 2, although the list has no entry for
    // it.
    EXPECT_EQ(item->GetItemNumberFromID(4), 5);
    EXPECT_TRUE(item->isInShop[4]);
    // The raw flag stays set while the method says no, so code that lists the shop has to ask the
    // method and not read the flag.
    EXPECT_FALSE(item->IsInShop(4));
    EXPECT_TRUE(item->IsInShop(0));
}

TEST_F(ItemManagerTest, CountsByTypeAreEntriesNotUnits) {
    Open();
    item->AddItem(0, 4);
    item->AddItem(3, 2);
    item->AddItem(2, 1);
    // Foods 0, 1 and 9 make three entries, however many units of item 0 there are.
    EXPECT_EQ(item->GetHaveItem(type::FOOD), 3);
    EXPECT_EQ(item->GetHaveItem(type::TOOL), 2);
    EXPECT_EQ(item->GetHaveItem(type::SECRET), 0);
    // The argument is a position: the list reads 0, 1, 9, 3, 2, so position 3 happens to hold item
    // 3 with its two units.
    EXPECT_EQ(item->GetItemID(3), 3);
    EXPECT_EQ(item->GetItemNumber(3), 2);
}

TEST_F(ItemManagerTest, BadIdsPositionsAndCountsAreErrorsThatChangeNothing) {
    Open();
    const auto before = Owned();
    EXPECT_THROW(item->AddItem(10, 1), DataError);
    EXPECT_THROW(item->AddItem(-1, 1), DataError);
    EXPECT_THROW(item->AddItem(3, 0), DataError);
    // Three entries are owned at the start, at positions 0 to 2, so 3 is the first position past
    // the end.
    EXPECT_THROW(item->GetItemID(3), DataError);
    EXPECT_THROW(item->GetItemNumber(-1), DataError);
    EXPECT_THROW(item->IsInShop(10), DataError);
    EXPECT_EQ(Owned(), before);
}

// Unlocks: the place "浜" (item 7), far places (item 6), the friends (item 5).
TEST_F(ItemManagerTest, UnlocksOpenTheItemsOfTheirNameAndFarPlacesOpenTheFarItems) {
    struct Case {
        const char* name;
        std::vector<int> opened;
    };
    // A far item opens for a place with FAR among its first two effects, not for one that has it
    // third. A name that matches nothing is no error and opens nothing.
    const Case cases[] = {
        {"浜", {7}},          {"さやか", {8}}, {"山", {6}},
        {"島", {6}},          {"森", {}},  // FAR only in third place
        {"どこにもない", {}}, {"川", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        item->AddNewItem(c.name);
        std::vector<int> opened;
        // Items 0 to 4 are stocked from the start and would hide what the unlock itself opened.
        for (int id = 5; id < 10; ++id) {
            if (item->isInShop[id]) opened.push_back(id);
            EXPECT_EQ(item->isNew[id], item->isInShop[id]);
        }
        EXPECT_EQ(opened, c.opened);
    }
}

TEST_F(ItemManagerTest, TheFriendsItemOpensOnTheFirstUnlockThatFindsAllThreeFriendsUnlocked) {
    Open();
    // Names in this list count as still locked, and a single one is enough to hold the friends
    // item back.
    locked = {"ドン"};
    item->AddNewItem("川");
    EXPECT_FALSE(item->isInShop[5]);
    locked.clear();
    item->AddNewItem("川");  // a place unlock with nothing of its own
    EXPECT_TRUE(item->isInShop[5]);
    EXPECT_TRUE(item->isNew[5]);
}

TEST_F(ItemManagerTest, AnItemAlreadyInTheShopGetsNoNewMarkAgain) {
    Open();
    item->AddNewItem("浜");
    // Item 7 is a SECRET, so this clears its mark as if the player had seen it. The second unlock
    // finds the item in stock and must leave the mark alone.
    item->deleteNew(type::SECRET);
    item->AddNewItem("浜");
    EXPECT_TRUE(item->isInShop[7]);
    EXPECT_FALSE(item->isNew[7]);
}

TEST_F(ItemManagerTest, DeleteNewClearsOnlyItsOwnType) {
    Open();
    // One mark for each type: item 0 is FOOD, item 2 TOOL and item 5 SECRET.
    item->isNew = {true, false, true, false, false, true, false, false, false, false};
    EXPECT_TRUE(item->hasNew(type::TOOL));
    item->deleteNew(type::TOOL);
    EXPECT_FALSE(item->hasNew(type::TOOL));
    EXPECT_TRUE(item->hasNew(type::FOOD));
    EXPECT_TRUE(item->hasNew(type::SECRET));
    EXPECT_EQ(item->isNew, (std::vector<bool>{true, false, false, false, false, true, false, false,
                                              false, false}));
}

TEST_F(ItemManagerTest, TheOwnedListShopAndMarksSurviveASaveInTheirOrder) {
    Open();
    // Using up item 0 and adding it again moves it behind items 1, 9 and 3, so a load that sorted
    // by id would be caught.
    item->ConsumeItem(0);
    item->AddItem(3, 4);
    item->AddItem(0, 2);
    item->AddNewItem("浜");
    const auto owned = Owned();
    SaveAndReopen();
    EXPECT_EQ(Owned(), owned);
    EXPECT_TRUE(item->isInShop[7]);
    EXPECT_TRUE(item->isNew[7]);
    EXPECT_FALSE(item->isNew[0]);
}

TEST_F(ItemManagerTest, ALoadKeepsWhatItCanOfADamagedSave) {
    SaveManager save(store);
    // Only the first and the last entry survive: 42 is not in the table, item 3 has a count of
    // zero, and the second entry for item 0 is dropped, so the count stays 2 and is not raised to
    // 7.
    List<SaveManager::ITEM> stored = {{0, 2}, {42, 1}, {3, 0}, {0, 5}, {2, 1}};
    save.Write(ItemManager::kItemListKey, stored);
    // Saved under a shorter table: the new rows start as in a new game.
    save.Write(ItemManager::kIsInShopKey, std::vector<bool>{false, true});
    store.SetString(ItemManager::kIsNewKey, "not a message");
    Open();
    EXPECT_EQ(Owned(), (std::vector<std::pair<int, int>>{{0, 2}, {2, 1}}));
    // The two stored flags win over the table, which closes item 0. Items 2 to 9 take their
    // starting values.
    EXPECT_EQ(item->isInShop, (std::vector<bool>{false, true, true, true, true, false, false, false,
                                                 false, false}));
    EXPECT_EQ(item->isNew, std::vector<bool>(10, false));
    EXPECT_TRUE(Logged("itemList holds an unusable entry (id 42"));
    EXPECT_TRUE(Logged("itemIsNew cannot be read"));
}

}  // namespace
