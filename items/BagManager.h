#pragma once
// The grandchild's bag: six slots filled on the bag screen and read once, at
// the departure of an outing, which then empties them. The effect list keeps
// the category of each slot's item as it was when last filled; the planner's
// queries read that list, never the slots.
//
// Slots 0-1 take food, 2-3 tools and 4-5 secret items; each pair holds
// alternatives of one type, and slots 4 and 5 name destinations.

#include <memory>
#include <string>
#include <vector>

#include "core/Entity_PlaceParam.h"
#include "core/SaveRecords.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"

class BagManager : public engine::Cloneable<BagManager, UniqueObject<BagManager>> {
  public:
    using BagItem = SaveRecords::BagItem;

    static constexpr int BAGMAX = 6;
    static constexpr const char* kBagItemKey = "bagItemList";
    static constexpr const char* kEquipKey = "equipItemPlaceList";
    static constexpr const char* kNone = "NONE";

    BagManager();

    // No type or lock check: the bag screen offers only fitting items. The
    // id must be an item (or -1); a slot outside 0-5 is a DataError.
    void Add(int slot, int id);
    void Remove(int slot);
    void Unlock(int slot);
    int GetEquipItemId(int slot) const;
    bool IsEquipItem(int id) const;
    bool isEquip() const;
    // The outing's length in minutes for the day's remaining seconds.
    int GetEquipItemTimeSum(float remaining) const;
    void InitEquipItemPlaceList();
    void SetEquipItemPlaceList();
    bool HasItemEffect(const std::string& name) const;
    int HasItemEffectNum(const std::string& name) const;
    bool HasItemEffect(const std::string& name, int slot) const;

    void Save();
    void Load();

    // The shortest positive place time comes from here; the data folder's
    // own unless set.
    void SetPlaceTable(std::shared_ptr<const Entity_PlaceParam> table);

    void ReadFields(engine::ComponentReader& reader) override;

    std::vector<BagItem> bagItemList;
    std::vector<std::string> equipItemPlaceList;

  protected:
    void OnAwake() override {}

  private:
    void RequireSlot(int slot) const;
    void ReadSlots();
    void ReadEffects();

    mutable std::shared_ptr<const Entity_PlaceParam> placeParamList;
};
