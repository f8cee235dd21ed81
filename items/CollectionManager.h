#pragma once
// The collection entries the player has obtained (foods, creatures,
// treasures, photos), their new marks in the album, and the analytics
// events of the milestones (1, 5, 10, 15, 20, 25 entries) and of completion.

#include <memory>
#include <string>
#include <vector>

#include "core/Entity_CollectionParam.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"

class CollectionManager
    : public engine::Cloneable<CollectionManager, UniqueObject<CollectionManager>> {
  public:
    static constexpr const char* kCountKey = "collectionCount";
    static constexpr const char* kNewKey = "collectionNew";
    static constexpr const char* kPhoto = "PHOTO";

    // A second grant of an entry changes nothing.
    void AddCollection(int id);
    bool HasCollection(int id) const;
    int GetCollectionNum() const;
    int GetCollectionMax() const;
    bool isComplete() const;
    int GetPhotoNum() const;
    bool hasNew() const;
    // Tabs: "FOOD", "IKIMONO", "TAKARA".
    bool hasNew(const std::string& tab) const;
    const std::string& GetType(int id) const;
    std::string GetSprite(int id) const;
    // The localized name ("COLLECTION_NAME" + id).
    std::string GetName(int id) const;
    // Debug tools only.
    void OpenAllCollection();

    void Save();
    void Load();

    // The collection table; the data folder's own unless set. Setting it
    // starts the counts over.
    void SetTable(std::shared_ptr<const Entity_CollectionParam> table);
    const Entity_CollectionParam& table() const;

    std::vector<int> collectionCount;
    std::vector<bool> isNew;

  protected:
    void OnAwake() override {}

  private:
    void Allocate();
    void RequireRow(int id) const;
    static bool IsMilestone(int n);

    mutable std::shared_ptr<const Entity_CollectionParam> collectionParamList;
};
