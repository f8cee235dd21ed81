/*
 * Keeps the owned list, searched by item id, and two flag vectors indexed by table row, one for
 * the shop stock and one for the new marks. Queries that need table data pass the id through Row,
 * which turns a bad id into a DataError before the table is indexed. AddItem and ConsumeItem
 * change the owned list, and AddNewItem grows the stock as names unlock. Load rebuilds the state
 * from the save, or from the table's starting values in a new game.
 */
#include "items/ItemManager.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/ConstantParam.h"
#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "core/TableLoader.h"
#include "core/atlasManager.h"
#include "engine/Debug.h"
#include "items/PlaceRules.h"

namespace {

// A function-local static is built on first use, so the query can be set before an ItemManager
// exists, and all instances share it.
ItemManager::CharacterLockQuery& LockQuery() {
    static ItemManager::CharacterLockQuery query;
    return query;
}

}  // namespace

// ---- tables -----------------------------------------------------------------

void ItemManager::SetTable(std::shared_ptr<const Entity_ItemParam> table) {
    itemParamList = std::move(table);
    // Ids are row indices, so entries owned under the old table could name different items in the
    // new one.
    itemList.clear();
    AllocateFlags();
}

void ItemManager::SetPlaceTable(std::shared_ptr<const Entity_PlaceParam> table) {
    placeParamList = std::move(table);
}

const Entity_ItemParam& ItemManager::table() const {
    // Fetched on first use and then kept; the member is mutable so that const queries can do this.
    if (!itemParamList) itemParamList = TableLoader::Get<Entity_ItemParam>();
    return *itemParamList;
}

bool ItemManager::IsRow(int id) const {
    return id >= 0 && id < static_cast<int>(table().list.size());
}

const Entity_ItemParam::Param& ItemManager::Row(int id) const {
    // The returned reference points into the table, so it must not be kept across a SetTable call.
    if (!IsRow(id)) throw DataError("ItemManager: no item " + std::to_string(id));
    return table().list[id];
}

void ItemManager::SetCharacterLockQuery(CharacterLockQuery query) {
    LockQuery() = std::move(query);
}

std::string ItemManager::TwoDigits(int n) {
    char buffer[16];
    // Pads but never cuts: 7 gives "07" and 123 gives "123".
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// ---- queries ----------------------------------------------------------------

const std::string& ItemManager::GetTypeString(type t) {
    const int index = static_cast<int>(t);
    if (index < 0 || index > 2)
        throw DataError("ItemManager: no item type " + std::to_string(index));
    return typeString[index];
}

bool ItemManager::IsType(int id, type t) const {
    return Row(id).TYPE == GetTypeString(t);
}

int ItemManager::GetHaveItem(type t) const {
    return static_cast<int>(std::count_if(itemList.begin(), itemList.end(), [&](const ITEM& item) {
        // IsRow comes first because IsType throws for an id outside the table; such an entry is
        // simply not counted.
        return IsRow(item.id) && IsType(item.id, t);
    }));
}

int ItemManager::GetItemID(int position) const {
    if (position < 0 || position >= GetHaveItem()) {
        throw DataError("ItemManager: no owned entry at " + std::to_string(position));
    }
    return itemList[position].id;
}

int ItemManager::GetItemNumber(int position) const {
    if (position < 0 || position >= GetHaveItem()) {
        throw DataError("ItemManager: no owned entry at " + std::to_string(position));
    }
    return itemList[position].number;
}

const ItemManager::ITEM* ItemManager::Find(int id) const {
    auto it = std::find_if(itemList.begin(), itemList.end(),
                           [id](const ITEM& item) { return item.id == id; });
    return it == itemList.end() ? nullptr : &*it;
}

ItemManager::ITEM* ItemManager::Find(int id) {
    // as_const selects the const overload; without it this function would call itself without end.
    // Casting the const away again is valid because this object is not const here.
    return const_cast<ITEM*>(std::as_const(*this).Find(id));
}

int ItemManager::GetItemNumberFromID(int id) const {
    // Clocks are answered before the search because AddItem never puts them in the list. The check
    // goes through Row, so an id outside the table is a DataError here and not 0.
    if (isMagicalClock(id)) return GameManager::instance().nowMagicClock;
    const ITEM* item = Find(id);
    return item ? item->number : 0;
}

bool ItemManager::IsGetItem(int id) const {
    return Find(id) != nullptr;
}

bool ItemManager::isMagicalClock(int id) const {
    return Row(id).CATEGORY == kMagicalClock;
}

bool ItemManager::IsComsume(int id) const {
    // Only -1 marks a permanent item; any other USENUM, 0 included, makes it consumable.
    return Row(id).USENUM != -1;
}

const std::string& ItemManager::GetCategory(int id) const {
    return Row(id).CATEGORY;
}

std::string ItemManager::GetItemName(int id) const {
    // Called only for its check, so that a bad id throws instead of becoming a text key. Id 7 asks
    // for "ITEMNAME07".
    Row(id);
    return LocalizeManager::instance().GetString(ITEM_NAME_PREFIX + TwoDigits(id));
}

std::string ItemManager::GetDescriptionName(int id) const {
    Row(id);
    return LocalizeManager::instance().GetString(ITEM_DESCRIPTION_PREFIX + TwoDigits(id));
}

std::string ItemManager::GetSprite(int id) const {
    Row(id);
    // Picture names count from 1 while ids and text keys count from 0: id 0 is "item01", id 9 is
    // "item10".
    return atlasManager::instance().LoadSpriteFromAtlas("item" + TwoDigits(id + 1));
}

std::string ItemManager::GetTexture(int id) const {
    Row(id);
    return atlasManager::instance().LoadTextureFromAtlas("item" + TwoDigits(id + 1));
}

bool ItemManager::IsInShop(int id) const {
    Row(id);
    // The size test answers false while the flags are not allocated yet. A clock is reported as
    // not in the shop even when its flag is set.
    return id < static_cast<int>(isInShop.size()) && isInShop[id] && !isMagicalClock(id);
}

bool ItemManager::hasNew() const {
    return std::find(isNew.begin(), isNew.end(), true) != isNew.end();
}

bool ItemManager::hasNew(type t) const {
    for (size_t id = 0; id < isNew.size(); ++id) {
        if (isNew[id] && IsType(static_cast<int>(id), t)) return true;
    }
    return false;
}

void ItemManager::deleteNew(type t) {
    for (size_t id = 0; id < isNew.size(); ++id) {
        if (IsType(static_cast<int>(id), t)) isNew[id] = false;
    }
}

// ---- owning -----------------------------------------------------------------

void ItemManager::AddItem(int id, int count) {
    Row(id);
    if (count < 1) {
        throw DataError("ItemManager: item " + std::to_string(id) + " added " +
                        std::to_string(count) + " times");
    }
    if (isMagicalClock(id)) {
        GameManager::instance().AddMagicalClock(count);
        return;
    }
    const bool consumable = IsComsume(id);
    if (ITEM* item = Find(id)) {
        if (!consumable) {
            // A permanent item granted again stays at one, whatever the count.
            item->number = 1;
            return;
        }
        const long long cap = ConstantParam::instance().GetIntValue("itemMax");
        // Added as long long because two large ints could overflow before the cap applies. With a
        // cap of 10, 8 held and 5 added make 13 and are stored as 10. A negative cap counts as 0.
        const long long sum = static_cast<long long>(item->number) + count;
        item->number = static_cast<int>(std::min(sum, std::max(cap, 0LL)));
        return;
    }
    itemList.push_back(ITEM{id, consumable ? count : 1});
}

void ItemManager::ConsumeItem(int id) {
    if (!IsComsume(id)) return;
    auto it = std::find_if(itemList.begin(), itemList.end(),
                           [id](const ITEM& item) { return item.id == id; });
    if (it == itemList.end()) return;
    it->number -= 1;
    // Erasing moves later entries up by one, so a position obtained before this call may name
    // another item or none afterwards.
    if (it->number <= 0) itemList.erase(it);
}

// ---- shop stock -------------------------------------------------------------

bool ItemManager::IsFarPlace(const std::string& name) const {
    if (!placeParamList) placeParamList = TableLoader::Get<Entity_PlaceParam>();
    return PlaceRules::IsFar(*placeParamList, name);
}

bool ItemManager::FriendsAllUnlocked() const {
    const CharacterLockQuery& locked = LockQuery();
    // Without a roster to ask, nobody counts as unlocked.
    if (!locked) return false;
    // The query also answers true for a name without a character, so a friend missing from the
    // roster keeps this false. The search stops at the first locked friend.
    return std::none_of(std::begin(kFriendNames), std::end(kFriendNames),
                        [&](const char* name) { return locked(name); });
}

void ItemManager::AddNewItem(const std::string& name) {
    // The loop indexes both flag vectors by row without a check, so they must have the table's
    // size first.
    AllocateFlags();
    const auto& rows = table().list;
    // Asked once: the answers do not change during the scan.
    std::optional<bool> far;
    std::optional<bool> friends;
    for (size_t id = 0; id < rows.size(); ++id) {
        // Rows already on offer are skipped, so a mark the player has cleared is not set again by
        // a later unlock.
        if (isInShop[id]) continue;
        const std::string& category = rows[id].CATEGORY;
        bool open = category == name;
        // A "FAR" row does not name a place: unlocking any far place opens it, while a near place
        // or a character's name leaves it closed.
        if (!open && category == kFar) {
            if (!far) far = IsFarPlace(name);
            open = *far;
        }
        if (!open && category == kFriends) {
            // The name plays no part in this test, so each call can open these rows. The third
            // friend must already count as unlocked when the call for that friend is made, or they
            // stay closed until a later call.
            if (!friends) friends = FriendsAllUnlocked();
            open = *friends;
        }
        if (open) {
            isInShop[id] = true;
            isNew[id] = true;
        }
    }
    GameManager::instance().RefreshNewMark();
}

// ---- save and load ------------------------------------------------------------

void ItemManager::AllocateFlags() {
    // resize keeps the flags of rows that remain and gives added rows false.
    const size_t rows = table().list.size();
    if (isNew.size() != rows) isNew.resize(rows, false);
    if (isInShop.size() != rows) isInShop.resize(rows, false);
}

void ItemManager::Save() {
    SaveManager& save = SaveManager::instance();
    save.Write(kItemListKey, itemList);
    save.Write(kIsNewKey, isNew);
    save.Write(kIsInShopKey, isInShop);
}

void ItemManager::Load() {
    SaveManager& save = SaveManager::instance();
    const auto& rows = table().list;
    // Both vectors get their full size here because ReadFlags writes into them by row and does not
    // resize them.
    isNew.assign(rows.size(), false);
    isInShop.assign(rows.size(), false);
    itemList.clear();
    // This key alone tells a saved game from a new one. If it exists but cannot be read, the owned
    // list stays empty and the starting foods below are not granted.
    if (save.HasKey(kItemListKey)) {
        ReadItemList();
        ReadFlags(kIsNewKey, isNew, false);
        ReadFlags(kIsInShopKey, isInShop, true);
        return;
    }
    for (size_t id = 0; id < rows.size(); ++id) isInShop[id] = rows[id].INSHOP;
    for (size_t id = 0; id < rows.size(); ++id) {
        // A new game begins with one of each food; the other types have to be acquired.
        if (rows[id].TYPE == GetTypeString(type::FOOD)) AddItem(static_cast<int>(id), 1);
    }
}

// Entries that name no item, repeat an id or hold no unit cannot be shown or
// used; they are dropped with a log line instead of failing later.
void ItemManager::ReadItemList() {
    // Read into a local list, so a failed read leaves no partial entries in itemList.
    List<ITEM> stored;
    try {
        SaveManager::instance().Read(kItemListKey, stored);
    } catch (const SaveDataError& e) {
        engine::Debug::LogError(
            std::string("itemList cannot be read; the owned items start empty: ") + e.what());
        return;
    }
    for (const ITEM& item : stored) {
        // Find searches the list built so far, so the first entry of a repeated id wins: ids 3, 5,
        // 3 load as 3, 5. IsRow comes first, which keeps ids outside the table away from later
        // lookups.
        if (!IsRow(item.id) || item.number < 1 || Find(item.id)) {
            engine::Debug::LogError("itemList holds an unusable entry (id " +
                                    std::to_string(item.id) + ", number " +
                                    std::to_string(item.number) + "); dropped");
            continue;
        }
        itemList.push_back(item);
    }
}

// A table that grew since the save: its new rows start as in a new game.
void ItemManager::ReadFlags(const char* key, std::vector<bool>& flags, bool fromTable) {
    SaveManager& save = SaveManager::instance();
    const auto& rows = table().list;
    if (fromTable) {
        // The table's values go in first and the saved ones overwrite them below, so the early
        // returns leave new-game flags behind. Without fromTable, the false values assigned by
        // Load play that part.
        for (size_t id = 0; id < rows.size(); ++id) flags[id] = rows[id].INSHOP;
    }
    if (!save.HasKey(key)) {
        engine::Debug::LogError(std::string(key) + " is missing; its flags start as in a new game");
        return;
    }
    std::vector<bool> stored;
    try {
        save.Read(key, stored);
    } catch (const SaveDataError& e) {
        engine::Debug::LogError(std::string(key) +
                                " cannot be read; its flags start as in a new game: " + e.what());
        return;
    }
    // Copies only the common length: 10 saved flags in a table of 12 rows leave rows 10 and 11 at
    // their starting values, and saved flags beyond the table are ignored.
    std::copy_n(stored.begin(), std::min(stored.size(), flags.size()), flags.begin());
}
