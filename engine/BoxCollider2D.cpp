/*
 * Tests points against a box around the local origin, edges included: size 2 by 1 holds (1, 0.5).
 */
#include "engine/BoxCollider2D.h"

#include <cmath>

#include "engine/ComponentReader.h"

namespace engine {

bool BoxCollider2D::ContainsLocal(Vector2 local) const {
    return std::fabs(local.x) <= size_.x * 0.5f && std::fabs(local.y) <= size_.y * 0.5f;
}

void BoxCollider2D::ReadFields(ComponentReader& reader) {
    Collider2D::ReadFields(reader);
    size_ = reader.Vec2("size", size_);
}

}  // namespace engine
