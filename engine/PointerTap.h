#pragma once
// Whether the pointer taps one collider this frame, by one of the rules the
// figures on a scene follow. The owner polls it once a frame from its Update.

#include "engine/Collider2D.h"

namespace engine {

class PointerTap {
  public:
    enum class Rule {
        // The primary button pressed or held over it: a held pointer swept
        // across several figures taps each of them.
        PressOrHold,
        // A new press where it is the topmost collider under the pointer
        // (another collider on its object counts as it).
        Press,
        // A press and the following release, both over it.
        PressAndRelease,
    };

    explicit PointerTap(Rule rule) : rule_(rule) {}

    // True on the frame the collider is tapped; a null collider is never tapped.
    bool Poll(const Collider2D* collider);

  private:
    Rule rule_;
    bool pressed_ = false;  // PressAndRelease: the press began over it
};

}  // namespace engine
