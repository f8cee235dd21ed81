/*
 * Checks how the bag keeps its six slots apart from the effects they give. Most tests open the
 * shared item scene, put items in through Add and read the slots back. The slots live in
 * bagItemList and change at once, while equipItemPlaceList holds effect names and follows only
 * when a departure runs Init and then Set. Loading restores both lists from the store, and damage
 * there is logged and costs no more than the broken slots where the rest can be read.
 */
#include "items/BagManager.h"

#include <nlohmann/json.hpp>

#include "core/DataError.h"
#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/SceneReader.h"
#include "items/ItemComponents.h"
#include "items/ItemManager.h"
#include "support/ItemsScene.h"

namespace {

using BagItem = BagManager::BagItem;
using ItemType = SaveRecords::ItemType;

class BagManagerTest : public ItemsScene {
  protected:
    // Each pair is a slot and an item id, in that order. Add throws on a bad slot or id, so a
    // wrong pair fails the test here.
    void Fill(std::initializer_list<std::pair<int, int>> slots) {
        for (auto [slot, id] : slots) bag->Add(slot, id);
    }
    // What a departure does with the bag.
    void Depart() {
        // Init goes first: it turns slots emptied since the last departure back to NONE, and Set
        // then writes the effects of what the bag holds now.
        bag->InitEquipItemPlaceList();
        bag->SetEquipItemPlaceList();
    }
};

// Items 0 and 1 last 60 and 90 minutes, 9 has no time; the shortest place
// time of the table is 10.
TEST_F(BagManagerTest, TheTimeSumFitsTheDayAndFallsBackToTheShortestPlace) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> slots;
        float remaining;
        int minutes;
    };
    // Remaining time is in seconds, the result in whole minutes. A sum that fits is returned as it
    // is: 9000 seconds are 150 minutes, and 60 + 90 fits exactly. One that does not fit becomes
    // one minute less than what is left, so 6000 seconds give 99; 6059 seconds are cut to 100
    // minutes first and give 99 too. With no timed item the answer is 10, even when only 30
    // seconds remain.
    const Case cases[] = {
        {"empty bag", {}, 9000.0f, 10},
        {"empty bag, day nearly over", {}, 30.0f, 10},
        {"60 + 90 with 100 minutes left", {{0, 0}, {1, 1}}, 6000.0f, 99},
        {"60 + 90 with 150 minutes left", {{0, 0}, {1, 1}}, 9000.0f, 150},
        {"partial minutes are cut", {{0, 0}, {1, 1}}, 6059.0f, 99},
        {"only an item without time", {{0, 9}, {2, 2}}, 9000.0f, 10},
        {"an item without time adds nothing", {{0, 0}, {1, 9}}, 9000.0f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With nothing saved, opening empties the slots, so a case does not inherit the items of
        // the one before.
        Open();
        for (auto [slot, id] : c.slots) bag->Add(slot, id);
        EXPECT_EQ(bag->GetEquipItemTimeSum(c.remaining), c.minutes);
    }
}

TEST_F(BagManagerTest, TheEffectListFollowsTheBagOnlyWhenADepartureFillsIt) {
    Open();
    Fill({{0, 0}, {2, 2}, {3, 3}, {4, 7}});
    // Add alone leaves the list as it was.
    EXPECT_EQ(bag->equipItemPlaceList, std::vector<std::string>(6, "NONE"));
    EXPECT_TRUE(bag->isEquip());
    EXPECT_TRUE(bag->IsEquipItem(7));

    Depart();
    // The position in the list is the slot number: items 2 and 3 in slots 2 and 3 both give SPEED,
    // and the unfilled slots 1 and 5 stay NONE.
    EXPECT_EQ(bag->equipItemPlaceList,
              (std::vector<std::string>{"FOOD", "NONE", "SPEED", "SPEED", "浜", "NONE"}));
    EXPECT_EQ(bag->HasItemEffectNum("SPEED"), 2);
    EXPECT_TRUE(bag->HasItemEffect("浜"));
    // The second argument asks about one slot instead of the whole bag, so the same name is found
    // in slot 4 and not in slot 5.
    EXPECT_TRUE(bag->HasItemEffect("浜", 4));
    EXPECT_FALSE(bag->HasItemEffect("浜", 5));
    EXPECT_FALSE(bag->HasItemEffect("FAR"));

    for (int slot = 0; slot < BagManager::BAGMAX; ++slot) bag->Remove(slot);
    // Stale until the departure resets the emptied slots.
    EXPECT_TRUE(bag->HasItemEffect("SPEED"));
    bag->InitEquipItemPlaceList();
    EXPECT_FALSE(bag->isEquip());
    // NONE is counted like any other name, which makes this a count of slots without an effect.
    EXPECT_EQ(bag->HasItemEffectNum("NONE"), 6);
    for (const char* name : {"SPEED", "FOOD", "浜"}) EXPECT_FALSE(bag->HasItemEffect(name));
}

TEST_F(BagManagerTest, SlotsOutsideTheBagAndUnknownItemsAreErrors) {
    Open();
    // Slots run from 0 to 5 and item ids from 0 to 9, so 6 and 10 are the first values past the
    // end.
    EXPECT_THROW(bag->Add(6, 0), DataError);
    EXPECT_THROW(bag->Add(-1, 0), DataError);
    EXPECT_THROW(bag->Add(0, 10), DataError);
    EXPECT_THROW(bag->GetEquipItemId(6), DataError);
    EXPECT_THROW(bag->HasItemEffect("NONE", 6), DataError);
    EXPECT_FALSE(bag->isEquip());
}

TEST_F(BagManagerTest, AFirstStartEmptiesTheSlotsAndKeepsTheirSceneTypesAndLocks) {
    // Values set before Open stand for what the scene brought along: the lock has to outlast the
    // first start, the item id must not.
    bag->bagItemList[5].isLock = true;
    bag->bagItemList[1].id = 3;
    Open();
    for (int slot = 0; slot < BagManager::BAGMAX; ++slot) EXPECT_EQ(bag->GetEquipItemId(slot), -1);
    EXPECT_TRUE(bag->bagItemList[5].isLock);
    EXPECT_EQ(bag->bagItemList[2].type, ItemType::TOOL);
    EXPECT_EQ(bag->bagItemList[4].type, ItemType::SECRET);
    bag->Unlock(5);
    EXPECT_FALSE(bag->bagItemList[5].isLock);
}

TEST_F(BagManagerTest, SlotsAndEffectsSurviveASave) {
    Open();
    Fill({{1, 1}, {3, 2}, {5, 8}});
    bag->bagItemList[0].isLock = true;
    Depart();
    // These are copies, because reopening refills the lists they are compared with.
    const auto slots = bag->bagItemList;
    const auto effects = bag->equipItemPlaceList;
    SaveAndReopen();
    EXPECT_EQ(bag->bagItemList, slots);
    EXPECT_EQ(bag->equipItemPlaceList, effects);
}

TEST_F(BagManagerTest, ADamagedBagLoadsEmptyWhereItMustAndLogsWhy) {
    SaveManager save(store);
    // Three slots, one null, one holding an item the table lacks.
    std::vector<std::optional<BagItem>> stored = {BagItem{ItemType::FOOD, 1, false}, std::nullopt,
                                                  BagItem{ItemType::TOOL, 77, true}};
    // Written before Open, so that the load during the opening finds it.
    save.Write(BagManager::kBagItemKey, stored);
    Open();
    EXPECT_EQ(bag->GetEquipItemId(0), 1);
    for (int slot = 1; slot < BagManager::BAGMAX; ++slot) EXPECT_EQ(bag->GetEquipItemId(slot), -1);
    // Only the unknown item 77 is dropped; the lock stored in the same slot is still taken over.
    EXPECT_TRUE(bag->bagItemList[2].isLock);
    EXPECT_EQ(bag->equipItemPlaceList, std::vector<std::string>(6, "NONE"));
    EXPECT_TRUE(Logged("holds 3 slots instead of 6"));
    EXPECT_TRUE(Logged("slot 2 holds no item (77)"));

    store.SetString(BagManager::kBagItemKey, "####");
    // An item is put in memory first, so the check below shows that a failed read empties the bag
    // instead of leaving it as it was.
    bag->bagItemList[0].id = 2;
    bag->Load();
    EXPECT_FALSE(bag->isEquip());
    EXPECT_TRUE(Logged("bagItemList cannot be read"));
}

TEST_F(BagManagerTest, TheSceneSetsEachSlotsTypeAndLockAndABrokenSlotKeepsItsDefault) {
    ItemComponents::Register();
    // The types differ from the defaults in slots 0 and 4, so a reader that ignored them would be
    // noticed. Slot 1 has an unknown type and keeps FOOD, yet its lock is still read.
    const auto slots = nlohmann::json::parse(R"([
        {"type": "SECRET"}, {"type": "CAKE", "isLock": true}, {"type": "TOOL"},
        {"type": "TOOL"}, {"type": "FOOD"}, {"type": "SECRET", "isLock": true}])");
    const auto tree = engine::SceneReader::ReadTree(
        {{"name", "Bag"}, {"components", {{{"type", "BagManager"}, {"bagItemList", slots}}}}},
        "test");
    ASSERT_NE(tree, nullptr);
    const BagManager* read = tree->GetComponent<BagManager>();
    ASSERT_NE(read, nullptr);
    const ItemType types[] = {ItemType::SECRET, ItemType::FOOD, ItemType::TOOL,
                              ItemType::TOOL,   ItemType::FOOD, ItemType::SECRET};
    for (int slot = 0; slot < BagManager::BAGMAX; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(read->bagItemList[slot].type, types[slot]);
        EXPECT_EQ(read->bagItemList[slot].isLock, slot == 1 || slot == 5);
        EXPECT_EQ(read->bagItemList[slot].id, -1);
    }
    EXPECT_TRUE(Logged("slot 1 has no type FOOD, TOOL or SECRET"));
}

}  // namespace
