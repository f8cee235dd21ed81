#pragma once
// Tweens, sequences and delayed calls. The frame loop drives them once per
// frame after the component updates.

namespace engine {

class Tweens {
public:
    // Advances every running tween and delayed call. scaledDt follows
    // Time.timeScale; tweens marked as unscaled use unscaledDt.
    static void Update(float scaledDt, float unscaledDt);
    // Kills every tween whose target is the given object (a GameObject,
    // Transform or component); called when an object is destroyed.
    static void KillTarget(const void* target, bool complete = false);
};

}  // namespace engine
