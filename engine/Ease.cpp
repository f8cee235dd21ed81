/*
 * Computes the easing curves from a few base shapes, with out and inOut deriving the other forms
 * from an ease-in. Bounce goes the other way: its ease-out is written out and its ease-in derived
 * from that. Progress is not clamped, so callers must keep it within 0 to 1.
 */
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Four parabolas of the same steepness, shifted so that neighbours meet at 1: at t = 1/2.75 the
// first gives 1 and the second 0.25 + 0.75.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Stays below zero until t passes s / (s + 1), about 0.63 for the default overshoot, then rises to
// 1.
float inBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}

float inCirc(float t) {
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}

// Runs an ease-in curve forwards over the first half and mirrored over the second.
template <class In>
float inOut(float t, In in) {
    // For the quadratic, 0.25 gives 0.5 * 0.25 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    if (t < 0.5f) return 0.5f * in(2.0f * t);
    return 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

// The ease-out curve is the ease-in curve played backwards.
template <class In>
float out(float t, In in) {
    return 1.0f - in(1.0f - t);
}

}  // namespace

float EaseEvaluate(Ease ease, float t, float overshoot) {
    auto quad = [](float x) { return x * x; };
    auto back = [overshoot](float x) { return inBack(x, overshoot); };
    // The in-out back curve overshoots as much as the simple ones do.
    auto backInOut = [overshoot](float x) { return inBack(x, overshoot * 1.525f); };
    auto bounce = [](float x) { return 1.0f - outBounce(1.0f - x); };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return quad(t);
        case Ease::OutQuad:
            return out(t, quad);
        case Ease::InOutQuad:
            return inOut(t, quad);
        case Ease::InBack:
            return back(t);
        case Ease::OutBack:
            return out(t, back);
        case Ease::InOutBack:
            return inOut(t, backInOut);
        case Ease::InBounce:
            return bounce(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return inOut(t, bounce);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return out(t, inCirc);
        case Ease::InOutCirc:
            return inOut(t, inCirc);
    }
    // Reached only by a value outside the enum, which is then treated as linear.
    return t;
}

}  // namespace engine
