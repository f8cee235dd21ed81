#pragma once
// Moves its perspective camera back along z so that 16 world units of height
// fill its view, whatever the field of view.

#include "engine/Cloneable.h"

class cameraViewAdjust : public engine::Cloneable<cameraViewAdjust> {
  public:
    static constexpr float kViewHeight = 16.0f;
    // The camera's z for a vertical field of view in degrees.
    static float DistanceFor(float fieldOfViewDegrees);

  protected:
    void Start() override;
};
