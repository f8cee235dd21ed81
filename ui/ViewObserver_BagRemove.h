#pragma once
// The take-out window of a filled bag slot: the item's picture and name and
// a button that puts it back among the owned items.

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ViewObserver_Bag;

class ViewObserver_BagRemove : public engine::Cloneable<ViewObserver_BagRemove> {
  public:
    void Init(int slot);
    void TapRemoveButton();

    void ReadFields(engine::ComponentReader& reader) override;

    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<ViewObserver_Bag> bagScript;
    int slot = -1;

  protected:
    void OnEnable() override;
};
