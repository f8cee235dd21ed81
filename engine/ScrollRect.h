#pragma once
// A scrolling view: dragging moves the content inside the viewport (the
// object's own rectangle unless a viewport is set); on release the content
// keeps its speed and slows down (inertia). Movement is clamped so the
// content never leaves the viewport, unless unrestricted.

#include "engine/Cloneable.h"
#include "engine/EventHandlers.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {

class GameObject;
class Transform;

class ScrollRect : public Cloneable<ScrollRect>,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Clamped, Unrestricted };

    Transform* content();
    const Transform* content() const;
    void SetContent(Transform* content);
    Transform* viewport();
    const Transform* viewport() const;
    void SetViewport(Transform* viewport);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // The share of speed kept after one second.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    // 0 = left / bottom, 1 = right / top, like the phone engine.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);

    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vector2::zero(); }
    bool isDragging() const { return dragging_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    void ReadFields(ComponentReader& reader) override;
    void OnCloned(const CloneMap& map) override;

  protected:
    void LateUpdate() override;

  private:
    // The world bounds of the content and of the viewport.
    struct Bounds {
        Vector2 contentMin, contentMax, viewMin, viewMax;
    };
    bool ComputeBounds(Bounds& out) const;
    void MoveContentBy(Vector2 delta);
    Vector2 ClampedDelta(Vector2 delta) const;

    Ref<GameObject> content_;
    Ref<GameObject> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Clamped;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 lastDragWorld_;
    Vector2 dragSinceLastFrame_;
};

}  // namespace engine
