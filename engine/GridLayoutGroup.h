#pragma once
// Places the children in cells of one size, row by row from the upper
// left, with a fixed number of columns (or as many as fit the width).

#include <vector>

#include "engine/Cloneable.h"
#include "engine/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
  public:
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) {
        cellSize_ = size;
        SetDirty();
    }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) {
        spacing_ = spacing;
        SetDirty();
    }
    // 0 = as many columns as fit the inner width.
    int columnCount() const { return columnCount_; }
    void SetColumnCount(int count) {
        columnCount_ = count;
        SetDirty();
    }

    void ReadFields(ComponentReader& reader) override;

  protected:
    void Arrange(const std::vector<Transform*>& children) override;

  private:
    int Columns() const;

    Vector2 cellSize_ = {100.0f, 100.0f};
    Vector2 spacing_;
    int columnCount_ = 0;
};

}  // namespace engine
