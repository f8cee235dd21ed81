/*
 * Arranges children row by row in equal cells. It settles the column count, measures the block of
 * cells, fits the object's height to it if asked, and only then aligns the block and places each
 * child.
 */
#include "engine/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentReader.h"
#include "engine/GameObject.h"

namespace engine {

int GridLayoutGroup::Columns() const {
    if (columnCount_ > 0) return columnCount_;
    float step = cellSize_.x + spacing_.x;
    if (step <= 0.0f) return 1;
    // A row has one gap fewer than columns, hence the extra spacing: width 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3.
    return std::max(1, static_cast<int>(std::floor((InnerRect().width + spacing_.x) / step)));
}

void GridLayoutGroup::Arrange(const std::vector<Transform*>& children) {
    const int n = static_cast<int>(children.size());
    const int columns = Columns();
    const int usedColumns = std::min(columns, std::max(n, 1));
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (n + columns - 1) / columns;
    float width = usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x;
    float height = rows > 0 ? rows * cellSize_.y + (rows - 1) * spacing_.y : 0.0f;

    if (fitContent()) {
        Vector2 size = transform()->sizeDelta();
        size.y = height + padding().top + padding().bottom;
        transform()->SetSizeDelta(size);
    }

    // Read after the resize, so the alignment uses the new height.
    Rect inner = InnerRect();
    float left = inner.xMin() + (inner.width - width) * HorizontalFraction(childAlignment());
    float top = inner.yMax() - (inner.height - height) * VerticalFraction(childAlignment());
    for (int i = 0; i < n; ++i) {
        Transform& child = *children[i];
        child.SetSizeDelta(cellSize_);
        float x = left + static_cast<float>(i % columns) * (cellSize_.x + spacing_.x);
        float y = top - static_cast<float>(i / columns) * (cellSize_.y + spacing_.y);
        PlaceTopLeft(child, x, y);
    }
}

void GridLayoutGroup::ReadFields(ComponentReader& reader) {
    LayoutGroup::ReadFields(reader);
    cellSize_ = reader.Vec2("cellSize", cellSize_);
    spacing_ = reader.Vec2("spacing", spacing_);
    columnCount_ = reader.Int("columnCount", columnCount_);
}

}  // namespace engine
