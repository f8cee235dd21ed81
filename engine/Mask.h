#pragma once
// Clips everything below its object to the object's rectangle (the
// rectangle's world bounds). Its own picture is drawn only with
// showMaskGraphic.

#include "engine/Cloneable.h"

namespace engine {

class Mask : public Cloneable<Mask> {
  public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

    void ReadFields(ComponentReader& reader) override;

  private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
