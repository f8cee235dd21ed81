/*
 * Derives a sprite's local rectangle from the catalog's size and loads its serialized fields.
 */
#include "engine/SpriteRenderer.h"

#include "engine/ComponentReader.h"
#include "engine/SpriteCatalog.h"

namespace engine {

Rect SpriteRenderer::localBounds() const {
    std::optional<Vector2> size = SpriteCatalog::NativeSize(sprite_);
    if (!size) return {};
    // A 100 by 40 picture gives x -50, y -20, width 100, height 40.
    return {-size->x * 0.5f, -size->y * 0.5f, size->x, size->y};
}

void SpriteRenderer::ReadFields(ComponentReader& reader) {
    sprite_ = reader.String("sprite", sprite_);
    color_ = reader.ColorValue("color", color_);
    sortingOrder_ = reader.Int("sortingOrder", sortingOrder_);
    flipX_ = reader.Bool("flipX", flipX_);
    flipY_ = reader.Bool("flipY", flipY_);
}

}  // namespace engine
