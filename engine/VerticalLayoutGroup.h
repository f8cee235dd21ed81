#pragma once
// Stacks the active children top to bottom.

#include "engine/Cloneable.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
  public:
    VerticalLayoutGroup() : Cloneable(true) {}
};

}  // namespace engine
