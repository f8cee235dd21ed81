#include "engine/JumpTweener.h"

#include <algorithm>
#include <cmath>

namespace engine {

void JumpTweener::SetupJump(Getter getter, Setter setter, Vector3 end, float power, int jumps) {
    Setup(std::move(getter), std::move(setter), end);
    power_ = power;
    jumps_ = std::max(jumps, 1);
}

Vector3 JumpTweener::ValueAt(int loop, float progress) const {
    // The ease shapes the whole jump; a curve that overshoots dips below the
    // ground at the ends, as a crouch before and after the jump.
    const float eased = Eased(progress);
    Vector3 value = Tweener<Vector3>::ValueAt(loop, progress);
    const float along = eased * static_cast<float>(jumps_);
    const float arc = std::clamp(std::floor(along), 0.0f, static_cast<float>(jumps_ - 1));
    const float f = along - arc;
    value.y += power_ * 4.0f * f * (1.0f - f);
    return value;
}

}  // namespace engine
