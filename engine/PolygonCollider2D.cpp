/*
 * Tests a local point against each edge, border first and then by crossings, so points on the
 * outline count as inside.
 */
#include "engine/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentReader.h"

namespace engine {
namespace {

bool OnSegment(Vector2 p, Vector2 a, Vector2 b) {
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    // cross is the distance from the line times the edge length, so scaling by length keeps the
    // tolerance at 1e-4 units for edges longer than 1.
    if (std::fabs(cross) > 1e-4f * std::max(1.0f, (b - a).magnitude())) return false;
    return p.x >= std::min(a.x, b.x) - 1e-4f && p.x <= std::max(a.x, b.x) + 1e-4f &&
           p.y >= std::min(a.y, b.y) - 1e-4f && p.y <= std::max(a.y, b.y) + 1e-4f;
}

}  // namespace

bool PolygonCollider2D::ContainsLocal(Vector2 p) const {
    const size_t n = points_.size();
    if (n < 3) return false;
    bool inside = false;
    // j trails i and starts at the last point, which includes the closing edge.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 a = points_[i], b = points_[j];
        if (OnSegment(p, a, b)) return true;
        // Even-odd rule: count crossings of a ray towards +x.
        if ((a.y > p.y) != (b.y > p.y)) {
            // The two ends lie on different sides of p.y, so the divisor is not zero.
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

void PolygonCollider2D::ReadFields(ComponentReader& reader) {
    Collider2D::ReadFields(reader);
    if (reader.Has("points")) points_ = reader.Points("points");
}

}  // namespace engine
