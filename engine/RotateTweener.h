#pragma once
// A rotation of Euler angles (degrees). Fast turns each axis the short way
// round (to 350 from 10 goes back 20 degrees); FastBeyond360 goes exactly to
// the given angles, so (0, 0, -360) is one whole turn.

#include "engine/Tweener.h"

namespace engine {

enum class RotateMode { Fast, FastBeyond360 };

class RotateTweener : public Tweener<Vector3> {
  public:
    void SetupRotate(Getter getter, Setter setter, Vector3 end, RotateMode mode);
    void Recycle() override { TweenPool<RotateTweener>::Give(this); }

  protected:
    Vector3 ResolveEnd(const Vector3& start, const Vector3& end) const override;

  private:
    RotateMode mode_ = RotateMode::Fast;
};

}  // namespace engine
