/*
 * Handles the change button: a click runs BgChange, which flips isFront, slides the background
 * group and the bubble layer to the matching x, and then raises sideChanged. The front stands at x
 * 0 and the back at kBackX. The scene must supply root, while the button and the bubble layer may
 * be absent.
 */
#include "visitors/BgManager.h"

#include "core/DataError.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "visitors/CharacterManager.h"

void BgManager::Start() {
    if (engine::Button* button = changeButton.get()) {
        button->onClick().AddListener([this] { BgChange(); });
    }
    CharacterManager::instance().SetMago();
}

void BgManager::BgChange() {
    float x = 0.0f;
    if (isFront) {
        isFront = false;
        CharacterManager::instance().SetMago();
        x = kBackX;
    } else {
        isFront = true;
    }
    MoveTo(x);
    // Raised after isFront and the positions have changed, so a listener reads the new side.
    sideChanged.Raise();
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
}

void BgManager::MoveTo(float x) {
    engine::GameObject* background = root.get();
    if (!background) throw DataError("BgManager: the scene gives no root");
    // Only x differs between the two sides; y and z come from this object's own position, so both
    // layers keep the same height and depth after each switch.
    const engine::Vector3 own = transform()->position();
    background->transform()->SetPosition({x, own.y, own.z});
    if (engine::GameObject* bubbles = charaCommentRoot.get()) {
        bubbles->transform()->SetPosition({x, own.y, own.z});
    }
}

engine::Vector3 BgManager::GetBasePosition() const {
    engine::GameObject* background = root.get();
    if (!background) throw DataError("BgManager: the scene gives no root");
    return background->transform()->position();
}

void BgManager::ReadFields(engine::ComponentReader& reader) {
    UniqueObject::ReadFields(reader);
    isFront = reader.Bool("isFront", isFront);
    reader.Object("root", engine::Need::Required,
                  [this](engine::GameObject* group) { root = group; });
    reader.ComponentOf<engine::Button>("changeButton", engine::Need::Optional,
                                       [this](engine::Button* button) { changeButton = button; });
    reader.Object("charaCommentRoot", engine::Need::Optional,
                  [this](engine::GameObject* bubbles) { charaCommentRoot = bubbles; });
}
