#pragma once
// Base of the UI drawables (Image, Text): a colour and whether it catches
// pointer hits.

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Shorthand for the alpha channel, which fades use most.
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    void ReadFields(ComponentReader& reader) override;

  private:
    Color color_;
    bool raycastTarget_ = true;
};

}  // namespace engine
