#pragma once
// On the title's tap area: tells the title when the finger drags across it,
// so that a drag released over the title does not count as its tap.

#include "engine/Cloneable.h"
#include "engine/EventHandlers.h"

class TitleDragArea : public engine::Cloneable<TitleDragArea>,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
  public:
    void OnBeginDrag(const engine::PointerEventData& event) override;
    // A drag is taken only by what follows it.
    void OnDrag(const engine::PointerEventData&) override {}
    void OnEndDrag(const engine::PointerEventData& event) override;
};
