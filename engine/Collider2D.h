#pragma once
// Base of the 2D colliders: a shape in its object's local space (moved by
// offset) that answers whether a world point is inside it.

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

class Collider2D : public Component {
  public:
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    // Whether the world point lies inside the shape (edges included).
    bool OverlapPoint(Vector2 world) const;

    void ReadFields(ComponentReader& reader) override;

  protected:
    // The test in the shape's own space (offset already taken off).
    virtual bool ContainsLocal(Vector2 local) const = 0;

  private:
    Vector2 offset_;
};

}  // namespace engine
