/*
 * Wires the window's buttons each time it is enabled and carries out the choice; yes leaves the
 * window open, the others hide it.
 */
#include "ui/ViewObserver_ScreenShot.h"

#include "core/DataError.h"
#include "core/SoundManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "ui/MenuViewUtility.h"

void ViewObserver_ScreenShot::OnEnable() {
    auto* window = gameObject()->GetComponent<MenuViewUtility>();
    if (!window) throw DataError("the window " + gameObject()->path() + " has no MenuViewUtility");
    window->initButton("BUTTON_yes", [this] { OnClickYes(); });
    window->initButton("BUTTON_no", [this] { OnClickNo(); });
    window->initButton("BUTTON_close", [this] { OnClickNo(); });
    window->SetCloseButtonAction([this] { OnClickNo(); });
}

void ViewObserver_ScreenShot::OnClickYes() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    // Only warns: share is still called, and with nothing plugged in its default does nothing.
    if (!CanShare()) engine::Debug::LogWarning("sharing is not available in this build");
    share();
}

void ViewObserver_ScreenShot::OnClickNo() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
    gameObject()->SetActive(false);
}
