#pragma once
// The tweens aimed at each target, parts of sequences included, in the order
// they were aimed: destroying an object finds its tweens directly instead of
// looking through every tween that runs.

#include <vector>

namespace engine {

class TweenCore;

class TargetIndex {
  public:
    // Files the tween under its current target (none: nothing) or takes it out.
    static void Link(TweenCore* tween);
    static void Unlink(TweenCore* tween);
    // Appends the tweens aimed at target to out.
    static void Collect(const void* target, std::vector<TweenCore*>& out);
};

}  // namespace engine
