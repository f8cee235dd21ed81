#pragma once
// The places of the outings: which are open, which were queued to open at
// the next commit, which opened places still wait for their notice on the
// map, how many outing events were drawn at each, and the lookups by place
// name. A commit opens the queued places, queues their banners and tells
// the shop (ItemManager.AddNewItem).
//
// Rows 0 to homeCount-1 are the home area; the map shows them as one icon,
// map number 0, and a later row r as r - homeCount + 1.

#include <memory>
#include <string>
#include <vector>

#include "core/Entity_PlaceParam.h"
#include "core/List.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"

class PlaceManager : public engine::Cloneable<PlaceManager, UniqueObject<PlaceManager>> {
  public:
    static constexpr const char* kEventCountKey = "placeOdekakeEventCount";
    static constexpr const char* kVisitableKey = "visitableList";
    static constexpr const char* kAddPlaceKey = "addPlaceList";
    static constexpr const char* kAddPlaceForMenuKey = "addPlaceListForMenu";

    // -1 when no row has the name.
    int GetPlaceID(const std::string& place, bool isMapMenu) const;
    // A row that does not exist is a DataError.
    const std::string& GetName(int id) const;
    int GetPlaceTime(int id) const;
    int GetPlaceTimeMin() const;
    bool isHome(const std::string& place) const;
    int GetIsHomeCount() const;
    bool isVivitable(int index, bool checkWeight) const;
    bool isFar(const std::string& place) const;
    // Every row that counts for the map (LOTTERY not -1) is open.
    bool isComplete() const;
    void AddOdekakeEventCount(const std::string& place);
    int GetOdekakeEventCount(const std::string& place) const;
    void InitAddPlaceList() { addPlaceList.clear(); }
    // -1, a place already queued or a row that does not exist is ignored.
    void AddPlaceList(int id);
    // Opens the queued places.
    void AddPlace();
    void OnVisitable(int index);
    void AddPlaceForMenu(int id);
    bool hasNewPlaceID() const { return !addPlaceListForMenu.empty(); }
    // The next place whose notice is due; -1 when none.
    int getNewPlaceID();

    void Save();
    void Load();

    // The place table; the data folder's own unless set. Setting it starts
    // the state over as in a new game.
    void SetTable(std::shared_ptr<const Entity_PlaceParam> table);
    const Entity_PlaceParam& table() const;

    std::vector<int> placeOdekakeEventCount;
    std::vector<bool> visitableList;
    List<int> addPlaceList;
    List<int> addPlaceListForMenu;

  protected:
    void OnAwake() override {}

  private:
    void NewGameState();
    void EnsureState();
    bool IsRow(int id) const;
    void RequireRow(int id) const;
    template <class T>
    void ReadArray(const char* key, std::vector<T>& into);
    void ReadList(const char* key, List<int>& into, bool allowDuplicates);

    mutable std::shared_ptr<const Entity_PlaceParam> placeParamList;
    bool stateReady = false;
};
