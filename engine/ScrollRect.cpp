/*
 * Scrolls a content object behind a viewport by moving it in world space. While a drag lasts,
 * OnDrag moves the content and adds up the distance, which LateUpdate turns into a smoothed speed;
 * after the release LateUpdate keeps the content moving and slows it down. Drag and fling both
 * pass through ClampedDelta, which applies the enabled axes and the edges, and then MoveContentBy.
 * Bounds are worked out afresh for each call, so a change of size or position is picked up without
 * any notice.
 */
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Below this speed (units per second) a fling has ended.
constexpr float kRestSpeed = 1.0f;
// A fling cut shorter than this (units) has not met an edge; it is rounding.
constexpr float kEdgeTolerance = 0.01f;

// The corners are sorted after the transform because a negative scale swaps them.
void WorldBounds(const Transform& t, Vector2& min, Vector2& max) {
    Rect r = t.rect();
    Vector2 a = t.TransformPoint({r.xMin(), r.yMin(), 0.0f}).xy();
    Vector2 b = t.TransformPoint({r.xMax(), r.yMax(), 0.0f}).xy();
    min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    max = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The offset that keeps [lo, lo + size] covering the view [viewLo, viewHi];
// content smaller than the view sticks to the view's top (or left) edge.
float ClampAxis(float lo, float size, float viewLo, float viewHi, float delta, bool topFirst) {
    float viewSize = viewHi - viewLo;
    float minLo, maxLo;
    if (size >= viewSize) {
        // Content of 300 in a view from 0 to 100 may have its low edge between -200 and 0. From 0,
        // a delta of -250 is cut to -200 and a delta of 30 to 0.
        minLo = viewHi - size;
        maxLo = viewLo;
    } else {
        // Both limits are equal, so small content cannot be dragged: a size of 50 in a view from 0
        // to 100 sits at 50 with topFirst and at 0 without.
        minLo = maxLo = topFirst ? viewHi - size : viewLo;
    }
    // Returns a movement, not a position. Content that is already out of range gets a correction
    // even when delta is 0.
    return std::clamp(lo + delta, minLo, maxLo) - lo;
}

}  // namespace

Transform* ScrollRect::content() {
    GameObject* go = content_.get();
    return go ? go->transform() : nullptr;
}

const Transform* ScrollRect::content() const {
    const GameObject* go = content_.get();
    return go ? go->transform() : nullptr;
}

void ScrollRect::SetContent(Transform* t) {
    content_ = t ? t->gameObject() : nullptr;
}

Transform* ScrollRect::viewport() {
    if (GameObject* go = viewport_.get()) return go->transform();
    return transform();
}

const Transform* ScrollRect::viewport() const {
    if (const GameObject* go = viewport_.get()) return go->transform();
    return transform();
}

void ScrollRect::SetViewport(Transform* t) {
    viewport_ = t ? t->gameObject() : nullptr;
}

// Returns false and leaves out untouched when there is no content or viewport.
bool ScrollRect::ComputeBounds(Bounds& out) const {
    const Transform* c = content();
    const Transform* v = viewport();
    if (!c || !v) return false;
    WorldBounds(*c, out.contentMin, out.contentMax);
    WorldBounds(*v, out.viewMin, out.viewMax);
    return true;
}

// Tells how far the view has travelled through the part of the content that does not fit. Content
// from -50 to 250 and a view from 0 to 100 leave a range of 200, so the result is 50 / 200 = 0.25.
// An axis whose content fits gives 0.
Vector2 ScrollRect::normalizedPosition() const {
    Bounds b;
    if (!ComputeBounds(b)) return Vector2::zero();
    auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize) {
        float range = contentSize - viewSize;
        return range <= 0.0f ? 0.0f : (viewMin - contentMin) / range;
    };
    return {axis(b.contentMin.x, b.contentMax.x - b.contentMin.x, b.viewMin.x,
                 b.viewMax.x - b.viewMin.x),
            axis(b.contentMin.y, b.contentMax.y - b.contentMin.y, b.viewMin.y,
                 b.viewMax.y - b.viewMin.y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    Bounds b;
    if (!ComputeBounds(b)) return;
    auto axisDelta = [](float contentMin, float contentSize, float viewMin, float viewSize,
                        float n) {
        float range = contentSize - viewSize;
        if (range <= 0.0f) return 0.0f;
        return (viewMin - n * range) - contentMin;
    };
    Vector2 delta = {axisDelta(b.contentMin.x, b.contentMax.x - b.contentMin.x, b.viewMin.x,
                               b.viewMax.x - b.viewMin.x, position.x),
                     axisDelta(b.contentMin.y, b.contentMax.y - b.contentMin.y, b.viewMin.y,
                               b.viewMax.y - b.viewMin.y, position.y)};
    MoveContentBy(delta);
    // Without this a fling still running would carry the content away from the position just set.
    StopMovement();
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    // Passing the current x back in leaves that axis where it is, though movement stops on both.
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::MoveContentBy(Vector2 delta) {
    Transform* c = content();
    // LateUpdate often asks for a zero move, and returning early spares the transform a needless
    // write.
    if (!c || (delta.x == 0.0f && delta.y == 0.0f)) return;
    c->SetPosition(c->position() + Vector3(delta));
}

// Cuts a wanted movement down to what the enabled axes and the edges allow. Without bounds the
// delta passes through, which is harmless because MoveContentBy does nothing without content.
Vector2 ScrollRect::ClampedDelta(Vector2 delta) const {
    if (!horizontal_) delta.x = 0.0f;
    if (!vertical_) delta.y = 0.0f;
    Bounds b;
    if (movementType_ == MovementType::Unrestricted || !ComputeBounds(b)) return delta;
    Vector2 out;
    if (horizontal_) {
        out.x = ClampAxis(b.contentMin.x, b.contentMax.x - b.contentMin.x, b.viewMin.x, b.viewMax.x,
                          delta.x, false);
    }
    if (vertical_) {
        out.y = ClampAxis(b.contentMin.y, b.contentMax.y - b.contentMin.y, b.viewMin.y, b.viewMax.y,
                          delta.y, true);
    }
    return out;
}

// A touch alone halts a running fling, even if no drag follows.
void ScrollRect::OnPointerDown(const PointerEventData&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    dragging_ = true;
    StopMovement();
    // From where the finger went down: the few units before the drag was
    // recognised still move the list.
    lastDragWorld_ = event.pressWorldPosition;
    dragSinceLastFrame_ = Vector2::zero();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!dragging_) return;
    Vector2 delta = event.worldPosition - lastDragWorld_;
    // Follows the pointer even when the content is held at an edge, so the content moves as soon
    // as the pointer turns back.
    lastDragWorld_ = event.worldPosition;
    Vector2 moved = ClampedDelta(delta);
    MoveContentBy(moved);
    // Adds the movement that was allowed, not the pointer's, so pushing against an edge builds up
    // no fling speed.
    dragSinceLastFrame_ += moved;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    // velocity_ is kept, and the next LateUpdate carries it on as the fling.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    float dt = Time::unscaledDeltaTime();
    // The drag branch divides by dt, so a frame without time is skipped.
    if (dt <= 0.0f) return;
    if (dragging_) {
        // The fling speed follows the finger, smoothed over a few frames.
        Vector2 now = dragSinceLastFrame_ / dt;
        // At dt 0.02 the speed goes a fifth of the way to the latest one: 10 units dragged from
        // rest give 500, and velocity_ becomes 100. The cap stops a long frame from overshooting.
        float k = std::min(1.0f, dt * 10.0f);
        velocity_ = velocity_ + (now - velocity_) * k;
        dragSinceLastFrame_ = Vector2::zero();
        return;
    }
    if (inertia_ && velocity_.magnitude() >= kRestSpeed) {
        // The power makes the slowdown independent of frame rate: at a rate of 0.135 a speed of
        // 1000 falls to 135 after one second, however many frames that took.
        velocity_ = velocity_ * std::pow(decelerationRate_, dt);
        Vector2 wanted = velocity_ * dt;
        Vector2 moved = ClampedDelta(wanted);
        MoveContentBy(moved);
        // Hitting an edge ends the fling along that axis.
        if (std::fabs(moved.x - wanted.x) > kEdgeTolerance) velocity_.x = 0.0f;
        if (std::fabs(moved.y - wanted.y) > kEdgeTolerance) velocity_.y = 0.0f;
    } else {
        velocity_ = Vector2::zero();
    }
    // Brings the content back when something other than a drag, such as a resize or a set
    // position, has left it out of range.
    if (movementType_ == MovementType::Clamped) MoveContentBy(ClampedDelta(Vector2::zero()));
}

// Each current value serves as the default, so a field that is left out changes nothing. An
// unknown movementType is reported and the mode stays as it was.
void ScrollRect::ReadFields(ComponentReader& reader) {
    horizontal_ = reader.Bool("horizontal", horizontal_);
    vertical_ = reader.Bool("vertical", vertical_);
    inertia_ = reader.Bool("inertia", inertia_);
    decelerationRate_ = reader.Float("decelerationRate", decelerationRate_);
    std::string movement = reader.String("movementType", "");
    if (movement == "Unrestricted")
        movementType_ = MovementType::Unrestricted;
    else if (movement == "Clamped")
        movementType_ = MovementType::Clamped;
    else if (!movement.empty())
        reader.Error("unknown movementType \"" + movement + "\"");
    reader.Object("content", Need::Optional, [this](GameObject* go) { content_ = go; });
    // Without one, the scroll view is its own viewport.
    reader.Object("viewport", Need::Optional, [this](GameObject* go) { viewport_ = go; });
}

// Runs both references through the map, so a copied scroll view can work on its own copied content
// and viewport.
void ScrollRect::OnCloned(const CloneMap& map) {
    content_ = map.Remap(content_);
    viewport_ = map.Remap(viewport_);
}

}  // namespace engine
