#pragma once
// Guards the game scene: the shared managers exist even when the scene is
// started without the title, and the scene's own pieces of the scene flow
// (the options window of the header, the tour the day cycle shows again,
// the first start's help) are handed to the managers that show them.

#include <string>

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

class GameSceneManager : public engine::Cloneable<GameSceneManager> {
  public:
    // If no object of that name exists, the resource of that name is
    // instantiated at the origin under exactly that name. Null when there is
    // neither (logged).
    static engine::GameObject* CreateObject(const std::string& name);

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::GameObject> option;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::GameObject> help;

  protected:
    void Awake() override;
};
