#pragma once
// Easing curves: map the linear progress of a tween (0 to 1) onto the shape
// of its motion. Back curves overshoot by `overshoot` (1.70158 gives the
// classic 10 % overshoot); the others ignore it.

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InCirc,
    OutCirc,
    InOutCirc,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased value at progress t in [0, 1]; every curve starts at 0 and ends
// at 1.
float EaseEvaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
