/*
 * Keeps six bag slots and, beside them, a list of effect names that answers the HasItemEffect
 * queries. The two lists are changed separately: Add and Remove touch only a slot,
 * SetEquipItemPlaceList copies categories from filled slots, and InitEquipItemPlaceList clears the
 * effects of empty ones. An effect can therefore outlive the item it came from until one of those
 * calls is made. Slot types and locks come from the defaults, then the scene, then the save, each
 * written over the one before. Loading repairs damaged data slot by slot, while a wrong slot
 * number passed by a caller is thrown as a DataError.
 */
#include "items/BagManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/DataError.h"
#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "core/TableLoader.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "items/ItemManager.h"
#include "items/PlaceRules.h"

namespace {

using ItemType = SaveRecords::ItemType;

// The slot types when the scene gives none: two of each, in type order.
constexpr ItemType kDefaultTypes[BagManager::BAGMAX] = {ItemType::FOOD,   ItemType::FOOD,
                                                        ItemType::TOOL,   ItemType::TOOL,
                                                        ItemType::SECRET, ItemType::SECRET};

}  // namespace

// Both lists get their full length here, and the loops over BAGMAX index them without checking it,
// so code that changes these public vectors must keep six elements.
BagManager::BagManager() : bagItemList(BAGMAX), equipItemPlaceList(BAGMAX, kNone) {
    for (int slot = 0; slot < BAGMAX; ++slot) bagItemList[slot].type = kDefaultTypes[slot];
}

void BagManager::SetPlaceTable(std::shared_ptr<const Entity_PlaceParam> table) {
    placeParamList = std::move(table);
}

void BagManager::RequireSlot(int slot) const {
    if (slot < 0 || slot >= BAGMAX) throw DataError("BagManager: no slot " + std::to_string(slot));
}

// ---- slots -------------------------------------------------------------------

void BagManager::Add(int slot, int id) {
    RequireSlot(slot);
    // The row itself is not used: the lookup is there to reject an unknown id, and it comes before
    // the write so that a throw leaves the slot as it was.
    if (id != -1) ItemManager::instance().Row(id);
    bagItemList[slot].id = id;
}

// Empties the id alone. The slot's type and lock stay, and so does its entry in the effect list.
void BagManager::Remove(int slot) {
    RequireSlot(slot);
    bagItemList[slot].id = -1;
}

void BagManager::Unlock(int slot) {
    RequireSlot(slot);
    bagItemList[slot].isLock = false;
}

int BagManager::GetEquipItemId(int slot) const {
    RequireSlot(slot);
    return bagItemList[slot].id;
}

// Passing -1 asks whether some slot is empty, since that is the id of an empty slot.
bool BagManager::IsEquipItem(int id) const {
    return std::any_of(bagItemList.begin(), bagItemList.end(),
                       [id](const BagItem& item) { return item.id == id; });
}

bool BagManager::isEquip() const {
    return std::any_of(bagItemList.begin(), bagItemList.end(),
                       [](const BagItem& item) { return item.id != -1; });
}

// Adds up the minutes of the items whose TIME is at least 1, lowers the sum if it does not fit
// into the remaining seconds, and falls back to the place table's minimum when no item counted.
int BagManager::GetEquipItemTimeSum(float remaining) const {
    const ItemManager& items = ItemManager::instance();
    int sum = 0;
    int counted = 0;
    for (const BagItem& item : bagItemList) {
        if (item.id == -1) continue;
        const int time = items.Row(item.id).TIME;
        if (time < 1) continue;
        sum += time;
        ++counted;
    }
    // The sum is in minutes and remaining in seconds. With items of 8 and 5 minutes and 600
    // seconds left, 780 exceeds 600, so the result is 10 - 1 = 9 minutes; with 780 seconds left
    // the 13 minutes stand, as only a larger sum is cut.
    if (static_cast<float>(sum) * 60.0f > remaining) {
        sum = static_cast<int>(remaining / 60.0f) - 1;
        engine::Debug::Log("一日の合計時間超えないようにするところ＝＝＝" + std::to_string(sum));
    }
    // Tests the number of counted items, not the sum, because the cap above may have changed the
    // sum. A bag holding only items with TIME below 1 is treated like an empty one.
    if (counted == 0) {
        // The table is fetched at the first need and then kept, which is why the member is mutable
        // in this const method.
        if (!placeParamList) placeParamList = TableLoader::Get<Entity_PlaceParam>();
        return PlaceRules::TimeMin(*placeParamList);
    }
    return sum;
}

// ---- the effect list -----------------------------------------------------------

void BagManager::InitEquipItemPlaceList() {
    // Only empty slots are reset; the effect of a filled slot is left alone even if it no longer
    // matches the item.
    for (int slot = 0; slot < BAGMAX; ++slot) {
        if (bagItemList[slot].id == -1) equipItemPlaceList[slot] = kNone;
    }
}

void BagManager::SetEquipItemPlaceList() {
    const ItemManager& items = ItemManager::instance();
    for (int slot = 0; slot < BAGMAX; ++slot) {
        const int id = bagItemList[slot].id;
        // Empty slots are skipped, not set to NONE, so effects survive the emptying of the bag.
        // Calling InitEquipItemPlaceList as well is what drops them.
        if (id != -1) equipItemPlaceList[slot] = items.GetCategory(id);
    }
}

bool BagManager::HasItemEffect(const std::string& name) const {
    return HasItemEffectNum(name) > 0;
}

// Counts slots, so two items of the same category give 2. Asking for NONE counts the slots without
// an effect.
int BagManager::HasItemEffectNum(const std::string& name) const {
    return static_cast<int>(std::count(equipItemPlaceList.begin(), equipItemPlaceList.end(), name));
}

bool BagManager::HasItemEffect(const std::string& name, int slot) const {
    RequireSlot(slot);
    return equipItemPlaceList[slot] == name;
}

// ---- save and load ----------------------------------------------------------------

void BagManager::Save() {
    SaveManager& save = SaveManager::instance();
    save.Write(kBagItemKey, bagItemList);
    save.Write(kEquipKey, equipItemPlaceList);
}

void BagManager::Load() {
    if (!SaveManager::instance().HasKey(kBagItemKey)) {
        // The ids must be emptied before InitEquipItemPlaceList, which resets only empty slots;
        // this way all six effects become NONE. Types and locks keep their present values.
        for (BagItem& item : bagItemList) item.id = -1;
        InitEquipItemPlaceList();
        return;
    }
    ReadSlots();
    ReadEffects();
}

// A damaged bag keeps the scene's slots, emptied: the items in it are lost
// either way, but the slots stay usable.
void BagManager::ReadSlots() {
    std::vector<std::optional<BagItem>> stored;
    try {
        SaveManager::instance().Read(kBagItemKey, stored);
    } catch (const SaveDataError& e) {
        engine::Debug::LogError(std::string("bagItemList cannot be read; the bag starts empty: ") +
                                e.what());
        for (BagItem& item : bagItemList) item.id = -1;
        return;
    }
    if (stored.size() != static_cast<size_t>(BAGMAX)) {
        engine::Debug::LogError("bagItemList holds " + std::to_string(stored.size()) +
                                " slots instead of 6; the missing ones start empty");
    }
    const ItemManager* items = ItemManager::FindInstance();
    for (int slot = 0; slot < BAGMAX; ++slot) {
        BagItem& item = bagItemList[slot];
        // A slot that is absent from the save loses its item but keeps the type and lock it
        // already had.
        if (slot >= static_cast<int>(stored.size()) || !stored[slot]) {
            item.id = -1;
            continue;
        }
        // Takes over the whole record, so the saved type and lock replace the scene's.
        item = *stored[slot];
        const int type = static_cast<int>(item.type);
        if (type < 0 || type > 2) {
            engine::Debug::LogError("bagItemList slot " + std::to_string(slot) +
                                    " has no item type (" + std::to_string(type) + ")");
            // The scene's type has just been overwritten, so the replacement goes by position:
            // slot 3, for example, becomes TOOL.
            item.type = kDefaultTypes[slot];
        }
        // Ids can only be checked while an ItemManager exists; without one they are kept
        // unchecked.
        if (item.id != -1 && items && !items->IsRow(item.id)) {
            engine::Debug::LogError("bagItemList slot " + std::to_string(slot) +
                                    " holds no item (" + std::to_string(item.id) + "); emptied");
            item.id = -1;
        }
    }
}

void BagManager::ReadEffects() {
    SaveManager& save = SaveManager::instance();
    // Reset first, so that each early return below leaves six valid entries.
    equipItemPlaceList.assign(BAGMAX, kNone);
    if (!save.HasKey(kEquipKey)) return;
    std::vector<std::optional<std::string>> stored;
    try {
        save.Read(kEquipKey, stored);
    } catch (const SaveDataError& e) {
        engine::Debug::LogError(
            std::string("equipItemPlaceList cannot be read; the effects start as NONE: ") +
            e.what());
        return;
    }
    // A shorter saved list leaves the remaining slots at NONE, and entries beyond the sixth are
    // ignored.
    for (int slot = 0; slot < BAGMAX && slot < static_cast<int>(stored.size()); ++slot) {
        if (stored[slot]) equipItemPlaceList[slot] = *stored[slot];
    }
}

// ---- scene data ----------------------------------------------------------------

// "bagItemList": six {"type": "FOOD" | "TOOL" | "SECRET", "isLock": bool}.
void BagManager::ReadFields(engine::ComponentReader& reader) {
    UniqueObject::ReadFields(reader);
    const nlohmann::json& slots = reader.Raw("bagItemList");
    // Without the field the types set by the constructor stay.
    if (slots.is_null()) return;
    if (!slots.is_array() || slots.size() != static_cast<size_t>(BAGMAX)) {
        reader.Error("bagItemList must list 6 slots");
        return;
    }
    for (int slot = 0; slot < BAGMAX; ++slot) {
        const nlohmann::json& entry = slots[slot];
        if (!entry.is_object()) {
            reader.Error("bagItemList slot " + std::to_string(slot) + " is not an object");
            continue;
        }
        const std::string name = entry.value("type", std::string());
        const auto* found =
            std::find(std::begin(ItemManager::typeString), std::end(ItemManager::typeString), name);
        if (found == std::end(ItemManager::typeString)) {
            reader.Error("bagItemList slot " + std::to_string(slot) +
                         " has no type FOOD, TOOL or SECRET");
        } else {
            // The position in typeString is used as the enum value, so both must keep the same
            // order.
            bagItemList[slot].type =
                static_cast<ItemType>(found - std::begin(ItemManager::typeString));
        }
        const auto lock = entry.find("isLock");
        // Read even when the type was refused; a missing or non-boolean value leaves the lock as
        // it was.
        if (lock != entry.end() && lock->is_boolean()) bagItemList[slot].isLock = lock->get<bool>();
    }
}
