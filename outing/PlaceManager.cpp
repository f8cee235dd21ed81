/*
 * Keeps what the player has opened and seen of the places, in two arrays indexed by place table
 * row (drawn events, open flags) and two lists of row numbers. AddPlaceList puts a row in the
 * queue; AddPlace later turns the queue into open flags, banners, shop items and map notices,
 * which getNewPlaceID hands out one by one. The arrays are sized from the table on first need
 * through EnsureState, and the const queries check the size instead, since they cannot build the
 * state. Load lays saved values over that new-game state.
 */
#include "outing/PlaceManager.h"

#include <algorithm>

#include "core/DataError.h"
#include "core/Hooks.h"
#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "core/TableLoader.h"
#include "engine/Debug.h"
#include "items/ItemManager.h"
#include "items/PlaceRules.h"

// ---- table ------------------------------------------------------------------

void PlaceManager::SetTable(std::shared_ptr<const Entity_PlaceParam> table) {
    // The arrays and lists refer to places by row number, so state built for another table would
    // point at the wrong places. A null table makes the table() call in NewGameState fetch the
    // data folder's own.
    placeParamList = std::move(table);
    NewGameState();
}

// Fetched on first use and then kept; the member is mutable so that const lookups can trigger
// this.
const Entity_PlaceParam& PlaceManager::table() const {
    if (!placeParamList) placeParamList = TableLoader::Get<Entity_PlaceParam>();
    return *placeParamList;
}

bool PlaceManager::IsRow(int id) const {
    return id >= 0 && id < static_cast<int>(table().list.size());
}

// For callers that go on to index the table with the id. The queue functions use IsRow instead, so
// that one bad id is passed over without stopping the rest.
void PlaceManager::RequireRow(int id) const {
    if (!IsRow(id)) throw DataError("PlaceManager: no place " + std::to_string(id));
}

void PlaceManager::NewGameState() {
    const auto& rows = table().list;
    placeOdekakeEventCount.assign(rows.size(), 0);
    visitableList.assign(rows.size(), false);
    // The table's VISITABLE column decides which places are open from the start.
    for (size_t row = 0; row < rows.size(); ++row) visitableList[row] = rows[row].VISITABLE;
    addPlaceList.clear();
    addPlaceListForMenu.clear();
    stateReady = true;
}

// Runs before any code here that writes to the arrays by row; without it they could still have no
// entries.
void PlaceManager::EnsureState() {
    if (!stateReady) NewGameState();
}

// ---- lookups ------------------------------------------------------------------

int PlaceManager::GetPlaceID(const std::string& place, bool isMapMenu) const {
    if (!isMapMenu) return PlaceRules::Find(table(), place);
    const auto& rows = table().list;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].PLACE != place) continue;
        if (rows[row].IS_HOME) return 0;
        // With 3 home rows, row 3 becomes 3 - 3 + 1 = 1 and row 5 becomes 3. This holds only while
        // the home rows come first in the table.
        return static_cast<int>(row) - GetIsHomeCount() + 1;
    }
    return -1;
}

// The reference points into the table, so it must not be held across SetTable.
const std::string& PlaceManager::GetName(int id) const {
    RequireRow(id);
    return table().list[id].PLACE;
}

int PlaceManager::GetPlaceTime(int id) const {
    RequireRow(id);
    return table().list[id].TIME;
}

int PlaceManager::GetPlaceTimeMin() const {
    return PlaceRules::TimeMin(table());
}

bool PlaceManager::isHome(const std::string& place) const {
    const auto& rows = table().list;
    return std::any_of(rows.begin(), rows.end(),
                       [&](const auto& row) { return row.PLACE == place && row.IS_HOME; });
}

int PlaceManager::GetIsHomeCount() const {
    const auto& rows = table().list;
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.IS_HOME; }));
}

// A row outside the table throws, but a row whose flag does not exist yet simply counts as closed.
// With checkWeight, an open place whose WEIGHT is -1 is refused too.
bool PlaceManager::isVivitable(int index, bool checkWeight) const {
    RequireRow(index);
    if (index >= static_cast<int>(visitableList.size()) || !visitableList[index]) return false;
    return !checkWeight || table().list[index].WEIGHT != -1;
}

bool PlaceManager::isFar(const std::string& place) const {
    return PlaceRules::IsFar(table(), place);
}

// A row without a flag counts as closed, so before the state is built this is false as soon as one
// row counts. If no row counts, the result is true.
bool PlaceManager::isComplete() const {
    const auto& rows = table().list;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].LOTTERY == -1) continue;
        if (row >= visitableList.size() || !visitableList[row]) return false;
    }
    return true;
}

// ---- outing events ---------------------------------------------------------------

void PlaceManager::AddOdekakeEventCount(const std::string& place) {
    EnsureState();
    const int row = PlaceRules::Find(table(), place);
    // A negative row would index outside the array, so an unknown name is logged and nothing is
    // counted.
    if (row < 0) {
        engine::Debug::LogError("PlaceManager: an outing event at '" + place +
                                "', which is no place");
        return;
    }
    placeOdekakeEventCount[row] += 1;
}

// A result of -1 means an unknown name or counts that are not set up yet, while 0 is a known place
// with no event drawn.
int PlaceManager::GetOdekakeEventCount(const std::string& place) const {
    const int row = PlaceRules::Find(table(), place);
    if (row < 0 || row >= static_cast<int>(placeOdekakeEventCount.size())) return -1;
    return placeOdekakeEventCount[row];
}

// ---- opening --------------------------------------------------------------------

void PlaceManager::AddPlaceList(int id) {
    if (id == -1) return;
    if (!IsRow(id)) {
        engine::Debug::LogError("PlaceManager: place " + std::to_string(id) +
                                " cannot be queued, there is no such row");
        return;
    }
    // Queueing 4, 7 and 4 again leaves 4, 7. The order of arrival is kept and is the order in
    // which AddPlace shows the banners.
    if (std::find(addPlaceList.begin(), addPlaceList.end(), id) == addPlaceList.end()) {
        addPlaceList.push_back(id);
    }
}

void PlaceManager::AddPlace() {
    EnsureState();
    for (int id : addPlaceList) {
        // The list is public, so ids are checked again here; GetName and OnVisitable would throw
        // on a bad one and leave the rest of the queue unopened.
        if (!IsRow(id)) continue;
        // A place whose map notice is still waiting counts as already committed, so it gets no
        // second banner, notice or shop call.
        if (std::find(addPlaceListForMenu.begin(), addPlaceListForMenu.end(), id) !=
            addPlaceListForMenu.end()) {
            continue;
        }
        Hooks::showBanner(SlideBanner::PLACE, id);
        AddPlaceForMenu(id);
        OnVisitable(id);
        ItemManager::instance().AddNewItem(GetName(id));
    }
    // Emptied only after the loop, which is still iterating over it. Skipped ids go too, so
    // nothing is retried at the next day change.
    addPlaceList.clear();
}

void PlaceManager::OnVisitable(int index) {
    EnsureState();
    RequireRow(index);
    visitableList[index] = true;
}

void PlaceManager::AddPlaceForMenu(int id) {
    addPlaceListForMenu.push_back(id);
}

// First in, first out, and each call uses up one notice: with 5 and 8 waiting, the calls return 5,
// 8 and then -1.
int PlaceManager::getNewPlaceID() {
    if (addPlaceListForMenu.empty()) return -1;
    const int id = addPlaceListForMenu.front();
    addPlaceListForMenu.erase(addPlaceListForMenu.begin());
    return id;
}

// ---- save and load -----------------------------------------------------------------

void PlaceManager::Save() {
    // A save made before anything used the places then stores full new-game arrays instead of
    // empty ones.
    EnsureState();
    SaveManager& save = SaveManager::instance();
    save.Write(kEventCountKey, placeOdekakeEventCount);
    save.Write(kVisitableKey, visitableList);
    save.Write(kAddPlaceKey, addPlaceList);
    save.Write(kAddPlaceForMenuKey, addPlaceListForMenu);
}

// A stored array covers the rows it has; rows the table gained since keep
// their new-game values, so every row always has an entry.
template <class T>
void PlaceManager::ReadArray(const char* key, std::vector<T>& into) {
    SaveManager& save = SaveManager::instance();
    if (!save.HasKey(key)) return;
    // Read into a local first, so a failed read cannot leave the live array half filled.
    std::vector<T> stored;
    try {
        save.Read(key, stored);
    } catch (const SaveDataError& e) {
        engine::Debug::LogError(std::string(key) +
                                " cannot be read; it keeps its values: " + e.what());
        return;
    }
    if (stored.size() != into.size()) {
        engine::Debug::LogWarning(std::string(key) + " holds " + std::to_string(stored.size()) +
                                  " entries for " + std::to_string(into.size()) + " places");
    }
    // Entries match by position: 5 stored values for 7 places fill rows 0 to 4, and 9 stored
    // values lose the last two. New places must therefore be appended to the table, as one
    // inserted in the middle would shift the saved values of all later rows.
    std::copy_n(stored.begin(), std::min(stored.size(), into.size()), into.begin());
}

// Entries that name no row are dropped: a commit or a notice of them could
// only fail.
void PlaceManager::ReadList(const char* key, List<int>& into, bool allowDuplicates) {
    List<int> stored;
    try {
        SaveManager::instance().Read(key, stored);
    } catch (const SaveDataError& e) {
        engine::Debug::LogError(std::string(key) + " cannot be read and starts empty: " + e.what());
        into.clear();
        return;
    }
    into.clear();
    for (int id : stored) {
        if (!IsRow(id)) {
            engine::Debug::LogError(std::string(key) + " names no place (" + std::to_string(id) +
                                    "); dropped");
            continue;
        }
        // The queue must hold each place once, but the notice list may repeat one, because
        // AddPlaceForMenu does not check for it either.
        if (!allowDuplicates && std::find(into.begin(), into.end(), id) != into.end()) continue;
        into.push_back(id);
    }
}

void PlaceManager::Load() {
    // ReadArray fills only entries that already exist, so the arrays need their full size before
    // anything is read.
    EnsureState();
    SaveManager& save = SaveManager::instance();
    ReadArray(kEventCountKey, placeOdekakeEventCount);
    ReadArray(kVisitableKey, visitableList);
    if (save.HasKey(kAddPlaceKey)) ReadList(kAddPlaceKey, addPlaceList, false);
    if (save.HasKey(kAddPlaceForMenuKey)) {
        ReadList(kAddPlaceForMenuKey, addPlaceListForMenu, true);
    } else {
        // A save without this key leaves no notices waiting, whereas a missing queue key leaves
        // the queue as it is.
        addPlaceListForMenu.clear();
    }
}
