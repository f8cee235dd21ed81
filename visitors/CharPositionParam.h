#pragma once
// How a visitor stands at a create point: facing the shop or turned away,
// its drawing order, and whether a passer-by's picture is mirrored there.

#include "engine/Cloneable.h"

class CharPositionParam : public engine::Cloneable<CharPositionParam> {
  public:
    enum class DIRECTION { FRONT = 0, BACK = 1 };

    void ReadFields(engine::ComponentReader& reader) override;

    DIRECTION Direction = DIRECTION::FRONT;
    int orderInLayer = 0;
    bool isFlip = false;
};
