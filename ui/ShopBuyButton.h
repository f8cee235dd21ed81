#pragma once
// Sits beside a shop row's buy button: every press gets the press effect,
// and a press on a disabled button (cap reached) says so with the cancel
// sound, since the button itself ignores it.

#include "engine/Cloneable.h"
#include "engine/EventHandlers.h"

class ShopBuyButton : public engine::Cloneable<ShopBuyButton>, public engine::IPointerClickHandler {
  public:
    void OnPointerClick(const engine::PointerEventData& event) override;
};
