#include "ui/ViewObserver_ScreenShot.h"

#include "core/SoundManager.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "services/ScreenShot.h"
#include "services/SnsManager.h"
#include "ui/MenuViewUtility.h"

void ViewObserver_ScreenShot::ReadFields(engine::ComponentReader& reader) {
    reader.ComponentOf<engine::Image>("picture", engine::Need::Required,
                                      [this](engine::Image* image) { picture = image; });
}

void ViewObserver_ScreenShot::OnCloned(const engine::CloneMap& map) {
    picture = map.Remap(picture);
}

void ViewObserver_ScreenShot::OnEnable() {
    if (engine::Image* shown = picture.get()) shown->SetSprite(Vamel::ScreenShot::kPictureName);
    MenuViewUtility* window = gameObject()->GetComponent<MenuViewUtility>();
    if (!window) return;
    window->initButton("BUTTON_yes", [this] { OnClickYes(); });
    window->initButton("BUTTON_no", [this] { OnClickNo(); });
    window->SetCloseButtonAction([this] { OnClickNo(); });
}

void ViewObserver_ScreenShot::OnClickYes() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    SnsManager::instance().DoPost();
}

void ViewObserver_ScreenShot::OnClickNo() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
    gameObject()->SetActive(false);
}
