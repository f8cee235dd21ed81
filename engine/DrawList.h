#pragma once
// The ordered list of everything visible in the loaded scenes: what the
// window back end draws and what the UI raycaster hits, front to back read
// from the end.
//
// Order: by sorting order (a canvas's for the pictures and texts below it,
// a sprite renderer's own), overlay canvases after everything else, and
// tree order between equals (scenes in load order, parents before children,
// children in sibling order).

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Matrix4x4.h"
#include "engine/Rect.h"

namespace engine {

class Camera;
class Component;
class GameObject;

enum class DrawKind { Image, Sprite, Text };

struct DrawItem {
    DrawKind kind = DrawKind::Image;
    const Component* source = nullptr;  // the Image, SpriteRenderer or Text
    const GameObject* object = nullptr;
    Matrix4x4 world;  // the object's local-to-world matrix
    Rect localRect;   // the drawn rectangle in the object's local units
    // Own colour times the alpha of enclosing canvas groups and the tint of
    // a button whose target this is.
    Color color;
    bool clipped = false;
    Rect clip;  // world rectangle from the enclosing masks, when clipped
    int sortingOrder = 0;
    const Camera* camera = nullptr;  // the camera that shows it
    bool raycastTarget = false;      // hit by the UI raycaster
    bool flipX = false;
    bool flipY = false;

    // Whether a world point is inside the drawn rectangle and its clip.
    bool Contains(float worldX, float worldY) const;
};

class DrawList {
  public:
    // Rebuilds the list; the storage is kept between builds.
    void Build();
    const std::vector<DrawItem>& items() const { return items_; }

  private:
    std::vector<DrawItem> items_;
    std::vector<DrawItem> scratch_;  // tree order, before sorting
    std::vector<std::uint64_t> keys_;
};

}  // namespace engine
