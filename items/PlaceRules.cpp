/*
 * Answers by a linear search of the given table whether a named place is far, and finds its
 * shortest usable TIME, keeping nothing between calls.
 */
#include "items/PlaceRules.h"

#include <climits>

#include "core/DataError.h"

int PlaceRules::Find(const Entity_PlaceParam& places, const std::string& place) {
    for (size_t row = 0; row < places.list.size(); ++row) {
        if (places.list[row].PLACE == place) return static_cast<int>(row);
    }
    return -1;
}

bool PlaceRules::IsFar(const Entity_PlaceParam& places, const std::string& place) {
    const int row = Find(places, place);
    if (row < 0) return false;
    const auto& categories = places.list[row].CATEGORY;
    // A "FAR" in third place or later does not count; rows with fewer categories end the loop
    // early.
    for (size_t i = 0; i < categories.size() && i < 2; ++i) {
        if (categories[i] == "FAR") return true;
    }
    return false;
}

int PlaceRules::TimeMin(const Entity_PlaceParam& places) {
    int best = INT_MAX;
    for (const auto& row : places.list) {
        if (row.TIME > 0 && row.TIME < best) best = row.TIME;
    }
    // INT_MAX still standing means no row qualified.
    if (best == INT_MAX) throw DataError("PlaceParam: no place has a TIME above 0");
    return best;
}
