#pragma once
// Point queries against the 2D colliders of the loaded scenes. Only
// colliders that are active and enabled answer. "Topmost first" means: a
// higher sorting order of a sprite renderer on the collider's object first,
// then nearer the camera (smaller world z), then later in tree order.

#include <vector>

#include "engine/Vector2.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
  public:
    static Collider2D* OverlapPoint(Vector2 world);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 world);
    // A ray of zero length at a point: the topmost collider there.
    static RaycastHit2D Raycast(Vector2 world);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 world);
};

}  // namespace engine
