#pragma once
// A handle on a sequence: tweens and callbacks laid out on one timeline.
//   Append   after everything so far;     Join    at the start of the last added tween;
//   Insert   at a given time;             AppendInterval / PrependInterval   empty time;
//   AppendCallback / InsertCallback       a call at the end / at a given time.
// A tween added to a sequence is played by it (its own delay and loops
// included) and can no longer run or be completed on its own. Parts must be
// added before the sequence first runs (before the next frame).

#include <functional>

#include "engine/Tween.h"

namespace engine {

class SequenceCore;

class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(SequenceCore* core);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

  private:
    SequenceCore* sequence() const;
};

}  // namespace engine
