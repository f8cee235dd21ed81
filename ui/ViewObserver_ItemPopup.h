#pragma once
// The popup of an item received from an outing: its picture and name. The
// results hand it what to do when it closes.

#include <functional>

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ViewObserver_ItemPopup : public engine::Cloneable<ViewObserver_ItemPopup> {
  public:
    using Action = std::function<void()>;

    void SetObj(int id);
    // Plays the OK sound; the close button and the back key then close the
    // popup, calling action first.
    void SetCloseButton(Action action);
    void Close();

    void ReadFields(engine::ComponentReader& reader) override;

    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Button> closeButton;
    Action closeAction;

  protected:
    // Runs after the window's MenuViewUtility has bound its defaults.
    void OnEnable() override;

  private:
    void Bind();
};
