#pragma once
// Answers about places that are pure table data, shared by the shop stock,
// the bag and the place manager so that they agree.

#include <string>

#include "core/Entity_PlaceParam.h"

class PlaceRules {
  public:
    // The row named place, or -1.
    static int Find(const Entity_PlaceParam& places, const std::string& place);
    // "FAR" is the first or the second category of the row named place.
    static bool IsFar(const Entity_PlaceParam& places, const std::string& place);
    // The shortest positive TIME; a table without one is a DataError.
    static int TimeMin(const Entity_PlaceParam& places);
};
