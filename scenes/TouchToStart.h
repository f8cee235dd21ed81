/*
 * Holds the blink's clock, moveTime, which Update advances and shown() compares with kShown;
 * kShown must stay below kCycle, or the prompt would have no hidden part.
 */
#pragma once
// The title's blinking start prompt: 1.8 s shown, 0.3 s hidden.

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Graphic;
}

class TouchToStart : public engine::Cloneable<TouchToStart> {
  public:
    static constexpr float kShown = 1.8f;
    static constexpr float kCycle = 2.1f;

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;
    bool shown() const;

    float moveTime = 0;
    engine::Ref<engine::Graphic> refImage;

  protected:
    void Update() override;
};
