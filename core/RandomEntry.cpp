/*
 * Draws ids by weight over a list kept in insertion order. Get sums the weights, picks a number
 * below that sum and lets IdAt turn it into an entry by running totals.
 */
#include "core/RandomEntry.h"

#include <algorithm>
#include <limits>

#include "core/DataError.h"
#include "engine/Debug.h"
#include "engine/Random.h"

int RandomEntry::Get() const {
    if (entryList.empty()) return -1;
    long long sum = 0;
    // The sum is 64-bit so that going past the int range shows in the test below, before the value
    // is narrowed for Range.
    for (const EntryInfo& e : entryList) sum += e.weight;
    if (sum > std::numeric_limits<int>::max()) {
        throw DataError("RandomEntry: the weights add up past the integer range");
    }
    const int r = sum > 0 ? engine::Random::Range(0, static_cast<int>(sum)) : 0;
    const int id = IdAt(r);
    if (id == -1 && engine::Debug::isDebugBuild()) {
        engine::Debug::LogError("RandomEntry: nothing to draw, no weight is positive");
    }
    return id;
}

int RandomEntry::IdAt(long long r) const {
    long long total = 0;
    for (const EntryInfo& e : entryList) {
        total += e.weight;
        // With weights 2, 0, 3 the totals are 2, 2, 5: r of 0 or 1 gives the first entry, 2 to 4
        // the third, and the zero weight is passed over.
        if (r < total) return e.id;
    }
    return -1;
}

bool RandomEntry::isExist(int id) const {
    return std::any_of(entryList.begin(), entryList.end(),
                       [id](const EntryInfo& e) { return e.id == id; });
}

void RandomEntry::Delete(int id) {
    auto it = std::find_if(entryList.begin(), entryList.end(),
                           [id](const EntryInfo& e) { return e.id == id; });
    if (it != entryList.end()) entryList.erase(it);
}
