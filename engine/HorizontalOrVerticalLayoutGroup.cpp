/*
 * Lines children up along one axis at their own sizes and aligns them on both. The total length is
 * measured first, as fitting and alignment need it; then a running edge moves from child to child.
 */
#include "engine/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ComponentReader.h"
#include "engine/GameObject.h"

namespace engine {
void HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<Transform*>& children) {
    float total = 0.0f;
    for (const Transform* child : children) {
        Vector2 size = child->sizeDelta();
        total += vertical_ ? size.y : size.x;
    }
    // The guard matters: size() is unsigned, so size() - 1 would wrap round for an empty list.
    if (!children.empty()) total += spacing_ * static_cast<float>(children.size() - 1);

    if (fitContent()) {
        Vector2 size = transform()->sizeDelta();
        Padding p = padding();
        if (vertical_)
            size.y = total + p.top + p.bottom;
        else
            size.x = total + p.left + p.right;
        transform()->SetSizeDelta(size);
    }

    // Has to follow the resize above, which changes the space to align in.
    Rect inner = InnerRect();
    float h = HorizontalFraction(childAlignment());
    float v = VerticalFraction(childAlignment());
    float x = inner.xMin() + (vertical_ ? 0.0f : (inner.width - total) * h);
    float yTop = inner.yMax() - (vertical_ ? (inner.height - total) * v : 0.0f);
    for (Transform* child : children) {
        Vector2 size = child->sizeDelta();
        if (vertical_) {
            PlaceTopLeft(*child, inner.xMin() + (inner.width - size.x) * h, yTop);
            // y grows upwards, so the edge moves down: after a child 30 high at 100 with spacing
            // 5, the next top is 65.
            yTop -= size.y + spacing_;
        } else {
            PlaceTopLeft(*child, x, inner.yMax() - (inner.height - size.y) * v);
            x += size.x + spacing_;
        }
    }
}

void HorizontalOrVerticalLayoutGroup::ReadFields(ComponentReader& reader) {
    LayoutGroup::ReadFields(reader);
    spacing_ = reader.Float("spacing", spacing_);
}

}  // namespace engine
