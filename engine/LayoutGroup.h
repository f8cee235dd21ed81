#pragma once
// Base of the layout groups: places the active children of its object
// inside its rectangle (less the padding), aligned by childAlignment. It
// lays out again in LateUpdate whenever a child was added, removed,
// reordered, shown, hidden or resized. Sizes are the children's rectangles,
// not scaled, so a child's press animation never moves its neighbours.
// With fitContent the group's own
// rectangle grows or shrinks along its axis to hold the children (what a
// scroll view's content needs).

#include <vector>

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/TextAnchor.h"
#include "engine/Vector2.h"

namespace engine {

class Transform;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component {
  public:
    Padding padding() const { return padding_; }
    void SetPadding(Padding p) {
        padding_ = p;
        SetDirty();
    }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) {
        childAlignment_ = a;
        SetDirty();
    }
    bool fitContent() const { return fitContent_; }
    void SetFitContent(bool on) {
        fitContent_ = on;
        SetDirty();
    }

    void SetDirty() { dirty_ = true; }
    // Lays out now (also when nothing changed).
    void Rebuild();

    void ReadFields(ComponentReader& reader) override;

  protected:
    void OnEnable() override { SetDirty(); }
    void LateUpdate() override;
    void OnTransformChildrenChanged() override { SetDirty(); }

    // Places the given children (all active) inside the rectangle
    // [left, right] x [bottom, top] of the group's local space.
    virtual void Arrange(const std::vector<Transform*>& children) = 0;

    // Moves a child so that the upper-left corner of its rectangle lands at
    // (x, yTop) in the group's local space.
    static void PlaceTopLeft(Transform& child, float x, float yTop);
    // The padded inner rectangle of the group in local space.
    Rect InnerRect() const;

  private:
    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool fitContent_ = false;
    bool dirty_ = true;
};

}  // namespace engine
