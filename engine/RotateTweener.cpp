#include "engine/RotateTweener.h"

#include <cmath>

namespace engine {
namespace {

// The turn from a to b the short way round, in (-180, 180].
float shortTurn(float a, float b) {
    float turn = std::fmod(b - a, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn <= -180.0f) turn += 360.0f;
    return turn;
}

}  // namespace

void RotateTweener::SetupRotate(Getter getter, Setter setter, Vector3 end, RotateMode mode) {
    Setup(std::move(getter), std::move(setter), end);
    mode_ = mode;
}

Vector3 RotateTweener::ResolveEnd(const Vector3& start, const Vector3& end) const {
    if (mode_ == RotateMode::FastBeyond360) return end;
    return start +
           Vector3{shortTurn(start.x, end.x), shortTurn(start.y, end.y), shortTurn(start.z, end.z)};
}

}  // namespace engine
