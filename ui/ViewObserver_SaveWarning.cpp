/*
 * Checks the store for a write problem at the start and, if there is one, puts the matching text
 * into the window and opens it.
 */
#include "ui/ViewObserver_SaveWarning.h"

#include "core/DataError.h"
#include "core/LocalizeManager.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"

void ViewObserver_SaveWarning::Start() {
    using Kind = engine::KeyValueStore::WriteProblem::Kind;
    const Kind kind = engine::PlayerPrefs::Store().writeProblem().kind;
    if (kind == Kind::None) return;
    engine::GameObject* shown = window.get();
    // A missing window, child or Text all end in the one check below, which throws instead of
    // letting the warning go unseen.
    engine::Transform* message = shown ? shown->transform()->Find("DocumentRoot/Message") : nullptr;
    engine::Text* label = message ? message->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!label) throw DataError("the save warning needs a window with DocumentRoot/Message");
    // InUse has its own text; every other problem gets the general one.
    label->SetText(
        LocalizeManager::instance().GetString(kind == Kind::InUse ? kInUseText : kNotKeptText));
    shown->SetActive(true);
}

void ViewObserver_SaveWarning::ReadFields(engine::ComponentReader& reader) {
    reader.Object("window", engine::Need::Required, [this](engine::GameObject* o) { window = o; });
}

void ViewObserver_SaveWarning::OnCloned(const engine::CloneMap& map) {
    window = map.Remap(window);
}
