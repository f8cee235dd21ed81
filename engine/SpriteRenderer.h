#pragma once
// A picture in the world (visitors, drops, backgrounds), drawn at its
// native size centred on its object, ordered by its own sorting order.

#include <string>
#include <string_view>

#include "engine/Cloneable.h"
#include "engine/Color.h"
#include "engine/Rect.h"

namespace engine {

class SpriteRenderer : public Cloneable<SpriteRenderer> {
  public:
    const std::string& sprite() const { return sprite_; }
    // Into the kept string: a frame animation changing pictures allocates nothing.
    void SetSprite(std::string_view name) { sprite_.assign(name); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool on) { flipY_ = on; }

    // The drawn rectangle in local units: the picture's native size, centred;
    // empty while the size is unknown.
    Rect localBounds() const;

    void ReadFields(ComponentReader& reader) override;

  private:
    std::string sprite_;
    Color color_;
    int sortingOrder_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
