#pragma once
// Sits on every window (an object with a "DocumentRoot" child holding its
// buttons). While the window is shown it counts as open in
// MenuStatusManager; showing it binds its close button, remembers how many
// windows were open before it and may play the opening pop; the topmost
// window closes on the back key.

#include <functional>
#include <string>

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}

class MenuViewUtility : public engine::Cloneable<MenuViewUtility> {
  public:
    using Action = std::function<void()>;

    // The button "DocumentRoot/" + name loses its listeners and gets action.
    // A name that finds no button is a fault of the scene (DataError).
    void initButton(const std::string& name, Action action);
    void activeButton(const std::string& name);
    void disactiveButton(const std::string& name);
    void hideButton(const std::string& name);
    // What the back key does for this window; call it after the window is shown.
    void SetCloseButtonAction(Action action) { closeAction = std::move(action); }
    // Plays the cancel sound and hides the window.
    void OnCLickCloseButton();

    void ReadFields(engine::ComponentReader& reader) override;

    engine::Ref<engine::Button> refCloseButton;
    bool enableOpenAnimation = false;
    bool enableBackKey = true;
    int level = 0;
    bool closeButtonOverride = true;
    Action closeAction;
    bool isTitle = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    engine::Button& FindButton(const std::string& name) const;
    void Count();
    void BindCloseButton();
    void PlayOpenAnimation();
    // The tutorial holds the back key in the game scene.
    bool BackKeyHeld() const;

    // This window is in the open count.
    bool counted = false;
};
