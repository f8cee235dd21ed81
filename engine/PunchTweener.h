#pragma once
// A punch: the value is pushed by `punch` from where it is, then swings back
// and forth around it with a shrinking amplitude and comes to rest there.
// vibrato is the number of swings per second; elasticity (0 to 1) how far a
// swing goes past the resting point compared to the push.

#include "engine/Tweener.h"

namespace engine {

class PunchTweener : public Tweener<Vector3> {
  public:
    void SetupPunch(Getter getter, Setter setter, Vector3 punch, int vibrato, float elasticity);
    void Recycle() override { TweenPool<PunchTweener>::Give(this); }

  protected:
    void Startup() override;
    Vector3 ValueAt(int loop, float progress) const override;

  private:
    // The offset of swing i of swings_ (the last one is the rest).
    Vector3 Swing(int i) const;

    int vibrato_ = 10;
    float elasticity_ = 1.0f;
    int swings_ = 2;
};

}  // namespace engine
