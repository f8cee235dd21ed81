#pragma once
// An axis-aligned rectangle: x, y is the lower-left corner (y up).

#include <algorithm>

#include "engine/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges count as inside, so a point on the border of two rects hits both.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax();
    }

    // The overlap of two rects; empty (zero size) when they do not meet.
    constexpr Rect Intersect(const Rect& o) const {
        float x0 = std::max(xMin(), o.xMin());
        float y0 = std::max(yMin(), o.yMin());
        float x1 = std::min(xMax(), o.xMax());
        float y1 = std::min(yMax(), o.yMax());
        if (x1 < x0 || y1 < y0) return {x0, y0, 0.0f, 0.0f};
        return {x0, y0, x1 - x0, y1 - y0};
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
