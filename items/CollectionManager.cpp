/*
 * Records which collection entries the player owns and which are still marked new, in two vectors
 * indexed by the row of the collection table. The table is loaded at first use, and the vectors
 * are fitted to it by Allocate, so they may be shorter than the table until a grant, a load or
 * SetTable has run. Ids are checked against the table, not the vectors, and the queries therefore
 * guard the vector sizes themselves. A first grant sets both marks, refreshes the game's new mark
 * and reports milestones.
 */
#include "items/CollectionManager.h"

#include <algorithm>
#include <cstdio>

#include "core/AnalyticsService.h"
#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "core/TableLoader.h"
#include "core/atlasManager.h"
#include "engine/Debug.h"

namespace {

std::string TwoDigits(int n) {
    // Pads to at least two digits: 7 gives 07, while 123 stays 123.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

}  // namespace

void CollectionManager::SetTable(std::shared_ptr<const Entity_CollectionParam> table) {
    collectionParamList = std::move(table);
    // Ownership and new marks belong to row numbers of the old table, so they are dropped before
    // Allocate sizes both vectors for the new one.
    collectionCount.clear();
    isNew.clear();
    Allocate();
}

const Entity_CollectionParam& CollectionManager::table() const {
    if (!collectionParamList) collectionParamList = TableLoader::Get<Entity_CollectionParam>();
    return *collectionParamList;
}

void CollectionManager::Allocate() {
    const size_t rows = table().list.size();
    // Resizing keeps the marks of existing rows and adds unowned ones at the end.
    if (collectionCount.size() != rows) collectionCount.resize(rows, 0);
    if (isNew.size() != rows) isNew.resize(rows, false);
}

void CollectionManager::RequireRow(int id) const {
    if (id < 0 || id >= GetCollectionMax()) {
        throw DataError("CollectionManager: no collection entry " + std::to_string(id));
    }
}

// ---- granting ------------------------------------------------------------------

bool CollectionManager::IsMilestone(int n) {
    return n == 1 || n == 5 || n == 10 || n == 15 || n == 20 || n == 25;
}

void CollectionManager::AddCollection(int id) {
    RequireRow(id);
    // Needed before the indexing below, since RequireRow only proves that the table has the row.
    Allocate();
    // A missing name must not cost the player the entry: the line is only
    // for development.
    if (engine::Debug::isDebugBuild()) {
        std::string name;
        try {
            name = GetName(id);
        } catch (const DataError&) {
            name = "COLLECTION_NAME" + TwoDigits(id);
        }
        engine::Debug::Log("コレクション[" + name + "]を追加");
    }
    // A repeated grant ends here: the count stays at 1, the new mark is not set again and no event
    // is sent.
    if (collectionCount[id] > 0) return;
    collectionCount[id] = 1;
    isNew[id] = true;
    GameManager::instance().RefreshNewMark();
    // Counted after the entry is set, so the first grant gives 1. In a table of 25 rows the last
    // grant sends both collection_25 and collection_complete.
    const int n = GetCollectionNum();
    if (IsMilestone(n)) AnalyticsService::Send("collection_" + std::to_string(n));
    if (isComplete()) AnalyticsService::Send("collection_complete");
}

void CollectionManager::OpenAllCollection() {
    // The fills cover only the vectors' present length, so they must first match the table. No
    // analytics are sent for entries opened this way.
    Allocate();
    std::fill(collectionCount.begin(), collectionCount.end(), 1);
    std::fill(isNew.begin(), isNew.end(), true);
}

// ---- queries -----------------------------------------------------------------------

bool CollectionManager::HasCollection(int id) const {
    RequireRow(id);
    // A valid id may still lie past the end of the vector before Allocate has run; it then counts
    // as not owned.
    return id < static_cast<int>(collectionCount.size()) && collectionCount[id] > 0;
}

int CollectionManager::GetCollectionNum() const {
    return static_cast<int>(std::count_if(collectionCount.begin(), collectionCount.end(),
                                          [](int count) { return count > 0; }));
}

int CollectionManager::GetCollectionMax() const {
    return static_cast<int>(table().list.size());
}

bool CollectionManager::isComplete() const {
    // Before the vectors are allocated nothing counts as owned, so this is false for any table
    // with rows.
    return GetCollectionNum() >= GetCollectionMax();
}

int CollectionManager::GetPhotoNum() const {
    const auto& rows = table().list;
    int photos = 0;
    for (size_t id = 0; id < rows.size() && id < collectionCount.size(); ++id) {
        if (collectionCount[id] > 0 && rows[id].SUBTYPE == kPhoto) ++photos;
    }
    return photos;
}

bool CollectionManager::hasNew() const {
    return std::find(isNew.begin(), isNew.end(), true) != isNew.end();
}

bool CollectionManager::hasNew(const std::string& tab) const {
    const auto& rows = table().list;
    for (size_t id = 0; id < rows.size() && id < isNew.size(); ++id) {
        if (isNew[id] && rows[id].TYPE == tab) return true;
    }
    return false;
}

const std::string& CollectionManager::GetType(int id) const {
    RequireRow(id);
    return table().list[id].TYPE;
}

std::string CollectionManager::GetSprite(int id) const {
    RequireRow(id);
    // Sprites are numbered from 1 but names from 0: id 0 uses collection01 here and
    // COLLECTION_NAME00 in GetName.
    return atlasManager::instance().LoadSpriteFromAtlas("collection" + TwoDigits(id + 1));
}

std::string CollectionManager::GetName(int id) const {
    RequireRow(id);
    return LocalizeManager::instance().GetString("COLLECTION_NAME" + TwoDigits(id));
}

// ---- save and load -------------------------------------------------------------------

void CollectionManager::Save() {
    SaveManager& save = SaveManager::instance();
    save.Write(kCountKey, collectionCount);
    save.Write(kNewKey, isNew);
}

namespace {

// The stored values over the start of `into`; a damaged key keeps `into`.
template <class T>
void ReadOver(const char* key, std::vector<T>& into) {
    SaveManager& save = SaveManager::instance();
    if (!save.HasKey(key)) return;
    // Read into a separate vector, so that a failed read cannot leave the target half changed.
    std::vector<T> stored;
    try {
        save.Read(key, stored);
    } catch (const SaveDataError& e) {
        engine::Debug::LogError(std::string(key) + " cannot be read and starts over: " + e.what());
        return;
    }
    if (stored.size() != into.size()) {
        engine::Debug::LogWarning(std::string(key) + " holds " + std::to_string(stored.size()) +
                                  " entries for " + std::to_string(into.size()) + " rows");
    }
    // Copies only the common length and never resizes. With 30 stored entries for 32 rows, the
    // last two keep what they had; with 34, the extra four are ignored.
    std::copy_n(stored.begin(), std::min(stored.size(), into.size()), into.begin());
}

}  // namespace

void CollectionManager::Load() {
    const size_t rows = table().list.size();
    // Both vectors need their full length before ReadOver, which fills but does not grow them. New
    // marks start cleared, whereas counts already in memory stay wherever the save supplies none.
    isNew.assign(rows, false);
    collectionCount.resize(rows, 0);
    ReadOver(kCountKey, collectionCount);
    ReadOver(kNewKey, isNew);
}
