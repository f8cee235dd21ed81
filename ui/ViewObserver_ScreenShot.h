#pragma once
// The share confirmation, shown after a capture with the captured picture:
// "yes" shares it (SnsManager.DoPost); "no", the close button and the back
// key close it.

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}  // namespace engine

class ViewObserver_ScreenShot : public engine::Cloneable<ViewObserver_ScreenShot> {
  public:
    engine::Ref<engine::Image> picture;

    void OnClickYes();
    void OnClickNo();

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void OnEnable() override;
};
