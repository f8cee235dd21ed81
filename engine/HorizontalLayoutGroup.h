#pragma once
// Stacks the active children left to right.

#include "engine/Cloneable.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup
    : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
  public:
    HorizontalLayoutGroup() : Cloneable(false) {}
};

}  // namespace engine
