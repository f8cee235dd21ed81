/*
 * Flattens the loaded scenes into draw items and sorts them into drawing order. Build starts a
 * fresh Walk for each root object, and Builder::Visit goes down the tree depth first, folding
 * canvases, groups, buttons and masks into the Walk and adding an item and a sort key for each
 * visible graphic or sprite. The sorted keys then give the order in which items are copied out.
 * Items point at scene objects, so the list must be rebuilt before use once any of those objects
 * is gone.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <utility>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"

namespace engine {
namespace {

// The world bounds of a local rectangle.
Rect WorldBounds(const Matrix4x4& world, const Rect& r) {
    // All four corners are needed because rotation can make any of them the extreme: a 2 by 2
    // square centred on the origin and turned 45 degrees has bounds about 2.83 wide.
    Vector3 corners[4] = {world.MultiplyPoint({r.xMin(), r.yMin(), 0.0f}),
                          world.MultiplyPoint({r.xMax(), r.yMin(), 0.0f}),
                          world.MultiplyPoint({r.xMin(), r.yMax(), 0.0f}),
                          world.MultiplyPoint({r.xMax(), r.yMax(), 0.0f})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// What a component means to drawing, by bits. It depends only on the
// component's class, so it is worked out once per class: the walk then
// needs no dynamic casts.
enum Role : unsigned {
    kCanvas = 1,
    kGroup = 2,
    kButton = 4,
    kMask = 8,
    kGraphic = 16,
    kText = 32,
    kSprite = 64,
};

unsigned RoleOf(const Component& c) {
    static std::vector<std::pair<const std::type_info*, unsigned>> known;
    const std::type_info* type = &typeid(c);
    for (const auto& [t, role] : known) {
        if (t == type) return role;
    }
    // Roles can combine: a class that is both Graphic and Text gets 16 + 32 = 48, and Visit uses
    // the second bit to choose the item's kind.
    unsigned role = 0;
    if (dynamic_cast<const Canvas*>(&c)) role |= kCanvas;
    if (dynamic_cast<const CanvasGroup*>(&c)) role |= kGroup;
    if (dynamic_cast<const Button*>(&c)) role |= kButton;
    if (dynamic_cast<const Mask*>(&c)) role |= kMask;
    if (dynamic_cast<const Graphic*>(&c)) role |= kGraphic;
    if (dynamic_cast<const Text*>(&c)) role |= kText;
    if (dynamic_cast<const SpriteRenderer*>(&c)) role |= kSprite;
    known.emplace_back(type, role);
    return role;
}

// Signed orders map onto unsigned keys keeping their order.
std::uint64_t SortKey(bool overlay, int order, size_t index) {
    // Flipping the sign bit puts negatives first: -1 becomes 0x7FFFFFFF and 0 becomes 0x80000000.
    std::uint64_t group = static_cast<std::uint32_t>(order) ^ 0x80000000u;
    // Bit 63 is the overlay flag, bits 31 to 62 the order and the low 31 bits the index, which
    // settles ties in tree order although std::sort is not stable.
    return (static_cast<std::uint64_t>(overlay) << 63) | (group << 31) |
           static_cast<std::uint64_t>(index & 0x7FFFFFFFu);
}

}  // namespace

bool DrawItem::Contains(float worldX, float worldY) const {
    Vector2 p{worldX, worldY};
    if (clipped && (clip.width <= 0.0f || clip.height <= 0.0f || !clip.Contains(p))) return false;
    // Testing in local space makes the hit follow a rotated rectangle; a matrix that gives no
    // local point counts as a miss.
    auto local = world.InversePlanePoint(p);
    return local && localRect.Contains(*local);
}

namespace {

// What an object passes down to its children.
struct Walk {
    int order = 0;
    bool inCanvas = false;
    bool overlay = false;
    const Camera* camera = nullptr;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
    const Graphic* buttonTarget = nullptr;
    Color tint;
};

class Builder {
  public:
    Builder(std::vector<DrawItem>& items, std::vector<std::uint64_t>& keys)
        : items_(items), keys_(keys) {}

    // The Walk comes by value, so what an object changes reaches its descendants and not its
    // siblings.
    void Visit(const GameObject& go, const Matrix4x4& parentWorld, Walk walk) {
        if (!go.activeInHierarchy()) return;
        Matrix4x4 world = parentWorld * go.transform()->localMatrix();
        const Mask* mask = nullptr;
        // This pass finishes before any item is added, so component order does not matter: an
        // Image listed ahead of its Button still gets the tint.
        for (const auto& c : go.components()) {
            if (!c->enabled()) continue;
            unsigned role = RoleOf(*c);
            if (role & kCanvas) {
                auto* canvas = static_cast<const Canvas*>(c.get());
                // A nested canvas that does not override sorting keeps the outer order, overlay
                // flag and camera.
                if (!walk.inCanvas || canvas->overrideSorting()) {
                    walk.order = canvas->sortingOrder();
                    walk.overlay = canvas->renderMode() == RenderMode::ScreenSpaceOverlay;
                    if (const Camera* cam = canvas->worldCamera()) walk.camera = cam;
                }
                walk.inCanvas = true;
            } else if (role & kGroup) {
                auto* group = static_cast<const CanvasGroup*>(c.get());
                // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Blocking raycasts, once
                // switched off, stays off further down.
                walk.alpha *= group->alpha();
                if (!group->blocksRaycasts()) walk.blocksRaycasts = false;
            } else if (role & kButton) {
                auto* button = static_cast<const Button*>(c.get());
                walk.buttonTarget = button->targetGraphic();
                walk.tint = button->currentTint();
            } else if (role & kMask) {
                mask = static_cast<const Mask*>(c.get());
            }
        }
        for (const auto& c : go.components()) {
            if (!c->enabled()) continue;
            unsigned role = RoleOf(*c);
            if (role & kGraphic) {
                // A hidden mask graphic gets no item, so it cannot be hit either, but the mask
                // still clips the children.
                if (mask && !mask->showMaskGraphic()) continue;
                auto* graphic = static_cast<const Graphic*>(c.get());
                Color color = graphic->color();
                if (graphic == walk.buttonTarget) color = color * walk.tint;
                Add(walk, go, *graphic, role & kText ? DrawKind::Text : DrawKind::Image, world,
                    go.transform()->rect(), color, graphic->raycastTarget(), walk.order);
            } else if (role & kSprite) {
                auto* sprite = static_cast<const SpriteRenderer*>(c.get());
                // The reference lasts only until the next Add, which may move the vector's
                // storage, so the flips are set at once.
                DrawItem& item =
                    Add(walk, go, *sprite, DrawKind::Sprite, world, sprite->localBounds(),
                        sprite->color(), false, sprite->sortingOrder());
                item.flipX = sprite->flipX();
                item.flipY = sprite->flipY();
            }
        }
        // The clip is set after this object's own items, so a mask limits only its descendants.
        if (mask) {
            Rect bounds = WorldBounds(world, go.transform()->rect());
            walk.clip = walk.clipped ? walk.clip.Intersect(bounds) : bounds;
            walk.clipped = true;
        }
        const Transform* t = go.transform();
        for (int i = 0; i < t->childCount(); ++i) Visit(*t->GetChild(i)->gameObject(), world, walk);
    }

  private:
    DrawItem& Add(const Walk& walk, const GameObject& go, const Component& source, DrawKind kind,
                  const Matrix4x4& world, const Rect& rect, Color color, bool raycast, int order) {
        DrawItem& item = items_.emplace_back();
        item.kind = kind;
        item.source = &source;
        item.object = &go;
        item.world = world;
        item.localRect = rect;
        item.color = color.WithAlpha(color.a * walk.alpha);
        item.clipped = walk.clipped;
        item.clip = walk.clip;
        item.sortingOrder = order;
        item.camera = walk.camera;
        item.raycastTarget = raycast && walk.blocksRaycasts;
        keys_.push_back(SortKey(walk.overlay, order, items_.size() - 1));
        return item;
    }

    std::vector<DrawItem>& items_;
    std::vector<std::uint64_t>& keys_;
};

}  // namespace

void DrawList::Build() {
    scratch_.clear();
    keys_.clear();
    // Emptied before the runtime check, so without a runtime the list is empty and not stale.
    items_.clear();
    Runtime* runtime = Runtime::find();
    if (!runtime) return;
    Walk top;
    top.camera = &Camera::ui();
    Builder builder(scratch_, keys_);
    for (Scene* scene : runtime->scenes().loadedScenesInOrder()) {
        const Transform* roots = scene->holder().transform();
        for (int i = 0; i < roots->childCount(); ++i) {
            builder.Visit(*roots->GetChild(i)->gameObject(), Matrix4x4::identity(), top);
        }
    }
    std::sort(keys_.begin(), keys_.end());
    items_.reserve(scratch_.size());
    // The index in the key leads back to the item, so the sort moves 8-byte keys and not whole
    // items.
    for (std::uint64_t key : keys_) items_.push_back(scratch_[key & 0x7FFFFFFFu]);
}

}  // namespace engine
