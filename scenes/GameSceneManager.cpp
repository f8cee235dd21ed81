/*
 * Sets up the game scene when it awakes: it makes sure the localisation and sound objects exist,
 * then passes the scene objects that ReadFields collected to the managers that need them. A
 * manager that is not found is skipped.
 */
#include "scenes/GameSceneManager.h"

#include "core/DayManager.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "scenes/TutorialManager.h"
#include "ui/ViewObserver_Top.h"
#include "visitors/StoryManager.h"

engine::GameObject* GameSceneManager::CreateObject(const std::string& name) {
    if (engine::GameObject* found = engine::GameObject::Find(name)) return found;
    const engine::GameObject* resource = engine::Resources::Load(name);
    if (!resource) {
        engine::Debug::LogError("no object and no resource named \"" + name + "\"");
        return nullptr;
    }
    engine::GameObject* made = engine::Object::Instantiate(*resource, engine::Vector3(0, 0, 0));
    // The search above goes by name, so the copy must carry exactly this one or the next call
    // would create a second object.
    made->SetName(name);
    return made;
}

void GameSceneManager::Awake() {
    CreateObject("LocalizeManager");
    CreateObject("SoundManager");
    // Filled only when empty, so a window that is already set stays; the day manager's tour below
    // follows the same rule.
    if (auto* top = engine::GameObject::FindObjectOfType<ViewObserver_Top>(true);
        top && !top->option) {
        top->option = option.get();
    }
    if (auto* day = engine::GameObject::FindObjectOfType<DayManager>(true);
        day && !day->tutorialManagerObj) {
        day->tutorialManagerObj = tutorial.get();
    }
    if (auto* stories = engine::GameObject::FindObjectOfType<StoryManager>(true)) {
        engine::GameObject* helpWindow = help.get();
        // Replaced on every Awake, unlike the two references above, so the callback opens this
        // scene's help. It captures the window and not this component, and does not follow a later
        // change of the help field.
        stories->onFirstStart = [helpWindow] { TutorialManager::BeginFirstStart(helpWindow); };
    }
}

void GameSceneManager::ReadFields(engine::ComponentReader& reader) {
    reader.Object("option", engine::Need::Optional, [this](engine::GameObject* o) { option = o; });
    reader.Object("tutorial", engine::Need::Required,
                  [this](engine::GameObject* o) { tutorial = o; });
    reader.Object("help", engine::Need::Required, [this](engine::GameObject* o) { help = o; });
}

// A cloned component starts with the original's references; remapping points it at the objects
// cloned along with it.
void GameSceneManager::OnCloned(const engine::CloneMap& map) {
    option = map.Remap(option);
    tutorial = map.Remap(tutorial);
    help = map.Remap(help);
}
