#pragma once
// A circle collider centred on its object (plus offset).

#include "engine/Cloneable.h"
#include "engine/Collider2D.h"

namespace engine {

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    void ReadFields(ComponentReader& reader) override;

  protected:
    bool ContainsLocal(Vector2 local) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
