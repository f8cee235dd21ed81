#pragma once
// The records the game saves as objects. Their owners (ItemManager,
// BagManager, CharacterManager) nest them under these names with aliases;
// the field names and their order are part of the save format.

#include <cstdint>

namespace SaveRecords {

// The item category; the save stores it as its int value.
enum class ItemType : std::int32_t { FOOD = 0, TOOL = 1, SECRET = 2 };

// One owned item: ItemManager::ITEM.
struct ITEM {
    std::int32_t id = 0;
    std::int32_t number = 0;

    bool operator==(const ITEM&) const = default;
};

// One bag slot: BagManager::BagItem.
struct BagItem {
    ItemType type = ItemType::FOOD;
    std::int32_t id = -1;
    bool isLock = false;

    bool operator==(const BagItem&) const = default;
};

// One character's record: CharacterManager::CharaInfoList.
struct CharaInfoList {
    bool isGet = false;
    std::int32_t nowFriendPoint = 0;
    std::int32_t addFriendPoint = 0;
    bool isLock = false;
    bool isMainCreate = false;
    bool isHide = false;

    bool operator==(const CharaInfoList&) const = default;
};

}  // namespace SaveRecords
