/*
 * Answers whether a world point hits a collider by taking the point back into the object's local
 * plane, removing the offset and leaving the shape test to the derived class.
 */
#include "engine/Collider2D.h"

#include "engine/ComponentReader.h"
#include "engine/GameObject.h"

namespace engine {

bool Collider2D::OverlapPoint(Vector2 world) const {
    const Transform* t = transform();
    if (!t) return false;
    auto local = t->localToWorldMatrix().InversePlanePoint(world);
    return local && ContainsLocal(*local - offset_);
}

void Collider2D::ReadFields(ComponentReader& reader) {
    offset_ = reader.Vec2("offset", offset_);
}

}  // namespace engine
