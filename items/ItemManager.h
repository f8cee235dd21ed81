#pragma once
// What the player owns and what the shop offers: the owned list (one entry
// per item, in order of first acquisition, consumables capped by "itemMax",
// permanent items held once), the shop stock that grows as characters and
// places unlock, and the new marks of the shop. Magical clocks are never
// owned entries: they go to the game manager's count.
//
// The friends item asks whether a character is locked; the roster sits
// above this layer, so it answers through SetCharacterLockQuery. Whether a
// place is far is table data and read here directly.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Entity_ItemParam.h"
#include "core/Entity_PlaceParam.h"
#include "core/List.h"
#include "core/SaveRecords.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"

class ItemManager : public engine::Cloneable<ItemManager, UniqueObject<ItemManager>> {
  public:
    using ITEM = SaveRecords::ITEM;
    using type = SaveRecords::ItemType;
    // True when the character of that NAME is locked (or no such character).
    using CharacterLockQuery = std::function<bool(const std::string& name)>;

    static constexpr const char* ITEM_NAME_PREFIX = "ITEMNAME";
    static constexpr const char* ITEM_DESCRIPTION_PREFIX = "ITEMDESCRIPTION";
    static constexpr const char* kItemListKey = "itemList";
    static constexpr const char* kIsNewKey = "itemIsNew";
    static constexpr const char* kIsInShopKey = "itemIsInShop";
    static constexpr const char* kMagicalClock = "MAGICALCLOCK";
    static constexpr const char* kFar = "FAR";
    static constexpr const char* kFriends = "友達";
    static constexpr const char* kFriendNames[3] = {"カッちゃん", "ドン", "さやか"};
    static inline const std::string typeString[3] = {"FOOD", "TOOL", "SECRET"};

    static const std::string& GetTypeString(type t);

    int GetHaveItem() const { return static_cast<int>(itemList.size()); }
    // Owned entries (not units) of that type.
    int GetHaveItem(type t) const;
    // By position in the owned list; a position outside it is a DataError.
    int GetItemID(int position) const;
    int GetItemNumber(int position) const;
    // For a magical clock the game's clock count; 0 when not owned.
    int GetItemNumberFromID(int id) const;
    bool IsGetItem(int id) const;
    bool isMagicalClock(int id) const;
    bool IsComsume(int id) const;

    // count must be 1 or more. A first acquisition keeps the whole count;
    // later ones stop at "itemMax".
    void AddItem(int id, int count);
    // One unit of a consumable; the last one removes the entry.
    void ConsumeItem(int id);
    // The shop starts offering what the unlocked character or place (by
    // name) brings: items of that category, far-place items when the place
    // is far, and the friends item once all three friends are unlocked.
    void AddNewItem(const std::string& name);

    const std::string& GetCategory(int id) const;
    std::string GetItemName(int id) const;
    std::string GetDescriptionName(int id) const;
    std::string GetSprite(int id) const;
    std::string GetTexture(int id) const;
    bool IsInShop(int id) const;
    bool hasNew() const;
    bool hasNew(type t) const;
    void deleteNew(type t);

    void Save();
    void Load();

    // The tables; the data folder's own unless set. Setting the item table
    // starts the flags over.
    void SetTable(std::shared_ptr<const Entity_ItemParam> table);
    void SetPlaceTable(std::shared_ptr<const Entity_PlaceParam> table);
    const Entity_ItemParam& table() const;
    const Entity_ItemParam::Param& Row(int id) const;
    bool IsRow(int id) const;

    static void SetCharacterLockQuery(CharacterLockQuery query);

    List<ITEM> itemList;
    std::vector<bool> isNew;
    std::vector<bool> isInShop;

  protected:
    void OnAwake() override {}

  private:
    void AllocateFlags();
    void ReadFlags(const char* key, std::vector<bool>& flags, bool fromTable);
    void ReadItemList();
    bool IsFarPlace(const std::string& name) const;
    bool FriendsAllUnlocked() const;
    bool IsType(int id, type t) const;
    ITEM* Find(int id);
    const ITEM* Find(int id) const;
    static std::string TwoDigits(int n);

    mutable std::shared_ptr<const Entity_ItemParam> itemParamList;
    mutable std::shared_ptr<const Entity_PlaceParam> placeParamList;
};
