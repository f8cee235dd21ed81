#pragma once
// Tweens, sequences and delayed calls: where they are made and the registry
// that runs them. The frame loop drives them once per frame after the
// component updates (Update); destroying an object kills the tweens aimed
// at it (KillTarget), so a tween never touches a destroyed object as long
// as it was given that object as its target (the helpers in
// engine/TweenHelpers.h always do).
//
// A tween made during a frame runs from that frame's Update on; one made by
// a tween's own callback starts on the next frame. Finished and killed
// tweens go back to a pool: the steady state allocates nothing.

#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/RotateTweener.h"
#include "engine/Tween.h"

namespace engine {

class Sequence;

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color>;

class Tweens {
  public:
    // Advances every running tween and delayed call. scaledDt follows
    // Time.timeScale; tweens marked as unscaled (SetUpdate(true)) use unscaledDt.
    static void Update(float scaledDt, float unscaledDt);
    // Kills every tween whose target is the given object (a GameObject,
    // Transform or component), parts of sequences included; called when an
    // object is destroyed. With complete, finite tweens first jump to their end.
    static void KillTarget(const void* target, bool complete = false);
    static void KillAll(bool complete = false);
    // Tweens running on their own (a sequence counts once, its parts not).
    static int ActiveCount();

    // From what getter reads when the tween starts to end, over duration seconds.
    template <Tweenable T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(const T&)>> setter, T end,
                    float duration) {
        auto* tween = TweenPool<Tweener<T>>::Take(duration);
        tween->Setup(std::move(getter), std::move(setter), end);
        return Register(tween);
    }

    using Vector3Getter = std::function<Vector3()>;
    using Vector3Setter = std::function<void(const Vector3&)>;

    // Euler angles in degrees; see RotateMode.
    static Tween Rotate(Vector3Getter getter, Vector3Setter setter, Vector3 end, float duration,
                        RotateMode mode = RotateMode::Fast);
    // See PunchTweener: a push by punch that swings back to rest.
    static Tween Punch(Vector3Getter getter, Vector3Setter setter, Vector3 punch, float duration,
                       int vibrato = 10, float elasticity = 1.0f);
    // To end in `jumps` arcs of height `power`.
    static Tween Jump(Vector3Getter getter, Vector3Setter setter, Vector3 end, float power,
                      int jumps, float duration);
    // Along a Catmull-Rom curve through the waypoints (see PathTweener).
    static Tween Path(Vector3Getter getter, Vector3Setter setter,
                      const std::vector<Vector3>& waypoints, float duration, int resolution = 10);

    // An empty sequence (eased linearly unless told otherwise).
    static Sequence NewSequence();
    // Calls callback once after delay seconds.
    static Tween DelayedCall(float delay, std::function<void()> callback,
                             bool ignoreTimeScale = false);

  private:
    static Tween Register(TweenCore* tween);
};

}  // namespace engine

// Sequences come with the registry that makes them.
#include "engine/Sequence.h"
