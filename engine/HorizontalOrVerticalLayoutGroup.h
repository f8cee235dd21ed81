#pragma once
// Stacks the children in one line, left to right or top to bottom, with a
// spacing between them.

#include <vector>

#include "engine/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) {
        spacing_ = spacing;
        SetDirty();
    }

    void ReadFields(ComponentReader& reader) override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void Arrange(const std::vector<Transform*>& children) override;

  private:
    bool vertical_;
    float spacing_ = 0.0f;
};

}  // namespace engine
