#pragma once
// Stretches its object over the whole screen: the scale becomes the screen's
// size in pixels (for a unit-sized background seen one unit per pixel).

#include "engine/Cloneable.h"

class FillBG : public engine::Cloneable<FillBG> {
  protected:
    void Start() override;
};
