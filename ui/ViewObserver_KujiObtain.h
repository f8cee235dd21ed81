#pragma once
// Confirms the prize just chosen: its name with the count and its picture.
// The next press closes it, and the prize choice with it.

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ViewObserver_KujiPopup;

class ViewObserver_KujiObtain : public engine::Cloneable<ViewObserver_KujiObtain> {
  public:
    void Init(int row);
    void ReadFields(engine::ComponentReader& reader) override;

    engine::Ref<ViewObserver_KujiPopup> kujiPopupScript;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> itemImage;
    int row = -1;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    bool armed = false;
};
