#include "engine/PunchTweener.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PunchTweener::SetupPunch(Getter getter, Setter setter, Vector3 punch, int vibrato,
                              float elasticity) {
    Setup(std::move(getter), std::move(setter), punch);
    vibrato_ = std::max(vibrato, 1);
    elasticity_ = std::clamp(elasticity, 0.0f, 1.0f);
}

void PunchTweener::Startup() {
    Tweener<Vector3>::Startup();
    // At least a push and the return to rest.
    swings_ = std::max(2, static_cast<int>(vibrato_ * duration()));
}

Vector3 PunchTweener::Swing(int i) const {
    if (i >= swings_ - 1) return Vector3::zero();
    const float decay = static_cast<float>(swings_ - i) / static_cast<float>(swings_);
    const float sign = i % 2 == 0 ? 1.0f : -elasticity_;
    return endGiven_ * (decay * sign);
}

Vector3 PunchTweener::ValueAt(int, float progress) const {
    // The swings share the time equally; each eases from the last one's offset.
    const float scaled = progress * static_cast<float>(swings_);
    const int i = std::min(static_cast<int>(scaled), swings_ - 1);
    const Vector3 from = i == 0 ? Vector3::zero() : Swing(i - 1);
    const Vector3 to = Swing(i);
    return start_ + from + (to - from) * Eased(scaled - static_cast<float>(i));
}

}  // namespace engine
