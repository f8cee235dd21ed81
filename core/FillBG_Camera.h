#pragma once
// Makes its orthographic camera show one world unit per screen pixel.

#include "engine/Cloneable.h"

class FillBG_Camera : public engine::Cloneable<FillBG_Camera> {
  protected:
    void Start() override;
};
