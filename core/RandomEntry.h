#pragma once
// The weighted picker behind every draw of the game. A draw is one run on
// the main thread: Init, a series of Add (and Delete), then Get.

#include <vector>

#include "core/UniqueObject.h"
#include "engine/Cloneable.h"

class RandomEntry : public engine::Cloneable<RandomEntry, UniqueObject<RandomEntry>> {
  public:
    struct EntryInfo {
        int id = 0;
        int weight = 0;
    };

    void Init() { entryList.clear(); }
    // The same id may be added more than once.
    void Add(int id, int weight) { entryList.push_back(EntryInfo{id, weight}); }
    // Draws an id with a chance proportional to its weight, without removing
    // it. -1 when the list is empty or no weight is positive.
    int Get() const;
    // The id a draw of r gives: the first entry, in insertion order, whose
    // running total of weights passes r; -1 when none does.
    int IdAt(long long r) const;
    bool isEmpty() const { return entryList.empty(); }
    int Count() const { return static_cast<int>(entryList.size()); }
    bool isExist(int id) const;
    // Removes the first entry with the id, if any.
    void Delete(int id);
    // Weights are used as they are; callers may call this before Get.
    void Normalize() {}

    const std::vector<EntryInfo>& entries() const { return entryList; }

  protected:
    void OnAwake() override {}

  private:
    std::vector<EntryInfo> entryList;
};
