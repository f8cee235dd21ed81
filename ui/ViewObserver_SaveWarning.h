#pragma once
// Tells the player once, as the game opens, that progress will not be kept:
// the save cannot be written here, or another running copy of the game holds
// it. A small information window the player closes with its button.

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

class ViewObserver_SaveWarning : public engine::Cloneable<ViewObserver_SaveWarning> {
  public:
    static constexpr const char* kNotKeptText = "SAVE_WARNING_NOT_KEPT";
    static constexpr const char* kInUseText = "SAVE_WARNING_IN_USE";

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    // The window: a MenuViewUtility with "DocumentRoot/Message" and
    // "DocumentRoot/BUTTON_close".
    engine::Ref<engine::GameObject> window;

  protected:
    void Start() override;
};
