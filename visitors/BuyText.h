#pragma once
// The name of a bought item rising from the shop's buy button and fading.

#include <string>

#include "engine/Cloneable.h"
#include "engine/Vector3.h"

class BuyText : public engine::Cloneable<BuyText> {
  public:
    static constexpr float kRise = 60.0f;

    // Shows text at startPos, rises for a second and fades out, then the
    // object is destroyed.
    void SetMove(engine::Vector3 startPos, const std::string& text);
};
