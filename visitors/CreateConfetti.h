#pragma once
// A shower of confetti above the camera's view: made once when this object
// is created, which then removes itself.

#include "engine/Cloneable.h"

class CreateConfetti : public engine::Cloneable<CreateConfetti> {
  public:
    static constexpr int kPieces = 100;

    void ReadFields(engine::ComponentReader& reader) override;

    const engine::GameObject* confettiObj = nullptr;

  protected:
    void Start() override;
};
