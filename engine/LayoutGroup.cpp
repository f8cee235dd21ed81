/*
 * Collects a group's active children and hands them to the derived class's Arrange, at most once
 * per LateUpdate however many changes marked the group dirty. InnerRect and PlaceTopLeft supply
 * the geometry for an arrangement.
 */
#include "engine/LayoutGroup.h"

#include "engine/ComponentReader.h"
#include "engine/GameObject.h"

namespace engine {

void LayoutGroup::Rebuild() {
    Transform* self = transform();
    if (!self) return;
    std::vector<Transform*> children;
    for (int i = 0; i < self->childCount(); ++i) {
        Transform* child = self->GetChild(i);
        if (child->gameObject()->activeSelf()) children.push_back(child);
    }
    Arrange(children);
    // Moving and resizing the children reports back here; that is done now.
    dirty_ = false;
}

void LayoutGroup::LateUpdate() {
    if (dirty_) Rebuild();
}

void LayoutGroup::PlaceTopLeft(Transform& child, float x, float yTop) {
    // By the unscaled rectangle: a child pulsing in scale keeps its place.
    Rect r = child.rect();
    // Rect edges are measured from the child's own origin: with xMin -50 and x 10, the origin goes
    // to 60. z is kept.
    child.SetLocalPosition({x - r.xMin(), yTop - r.yMax(), child.localPosition().z});
}

Rect LayoutGroup::InnerRect() const {
    Rect r = transform()->rect();
    return {r.xMin() + padding_.left, r.yMin() + padding_.bottom,
            r.width - padding_.left - padding_.right, r.height - padding_.top - padding_.bottom};
}

void LayoutGroup::ReadFields(ComponentReader& reader) {
    std::vector<float> p = reader.Floats("padding");
    // Any count other than four is reported and leaves the padding as it was; an empty list is
    // passed over silently.
    if (p.size() == 4) {
        padding_ = {p[0], p[1], p[2], p[3]};
    } else if (!p.empty()) {
        reader.Error("padding needs four numbers: left, right, top, bottom");
    }
    if (reader.Has("childAlignment")) {
        std::string name = reader.String("childAlignment", "");
        if (auto anchor = TextAnchorFromName(name))
            childAlignment_ = *anchor;
        else
            reader.Error("unknown childAlignment \"" + name + "\"");
    }
    fitContent_ = reader.Bool("fitContent", fitContent_);
}

}  // namespace engine
