#pragma once
// A polygon collider: one closed outline of points in local space (any
// winding; self-crossing outlines follow the even-odd rule).

#include <vector>

#include "engine/Cloneable.h"
#include "engine/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Cloneable<PolygonCollider2D, Collider2D> {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }

    void ReadFields(ComponentReader& reader) override;

  protected:
    bool ContainsLocal(Vector2 local) const override;

  private:
    std::vector<Vector2> points_;
};

}  // namespace engine
