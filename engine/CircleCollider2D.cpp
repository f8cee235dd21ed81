/*
 * Tests a point against a circle by comparing squared lengths, which avoids a square root and
 * counts the edge as inside; the base class prepares the point and reads the offset.
 */
#include "engine/CircleCollider2D.h"

#include "engine/ComponentReader.h"

namespace engine {

bool CircleCollider2D::ContainsLocal(Vector2 local) const {
    return local.x * local.x + local.y * local.y <= radius_ * radius_;
}

void CircleCollider2D::ReadFields(ComponentReader& reader) {
    Collider2D::ReadFields(reader);
    radius_ = reader.Float("radius", radius_);
}

}  // namespace engine
