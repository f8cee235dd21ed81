#pragma once
// A rectangle collider centred on its object (plus offset).

#include "engine/Cloneable.h"
#include "engine/Collider2D.h"

namespace engine {

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
  public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    void ReadFields(ComponentReader& reader) override;

  protected:
    bool ContainsLocal(Vector2 local) const override;

  private:
    Vector2 size_ = {1.0f, 1.0f};
};

}  // namespace engine
