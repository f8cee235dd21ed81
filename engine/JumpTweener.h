#pragma once
// A jump: the value moves to its end while y rises and falls in `jumps`
// arcs of height `power` on top of the straight way there.

#include "engine/Tweener.h"

namespace engine {

class JumpTweener : public Tweener<Vector3> {
  public:
    void SetupJump(Getter getter, Setter setter, Vector3 end, float power, int jumps);
    void Recycle() override { TweenPool<JumpTweener>::Give(this); }

  protected:
    Vector3 ValueAt(int loop, float progress) const override;

  private:
    float power_ = 0.0f;
    int jumps_ = 1;
};

}  // namespace engine
