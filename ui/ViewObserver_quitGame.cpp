/*
 * Connects the quit window's buttons each time it is enabled; "yes" ends the application and "no"
 * deactivates the window.
 */
#include "ui/ViewObserver_quitGame.h"

#include "core/DataError.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "ui/MenuViewUtility.h"

void ViewObserver_quitGame::OnEnable() {
    auto* window = gameObject()->GetComponent<MenuViewUtility>();
    // Without the MenuViewUtility no button could be connected, so opening the window fails with
    // its path in the message.
    if (!window) throw DataError("the window " + gameObject()->path() + " has no MenuViewUtility");
    window->initButton("BUTTON_yes", [this] { OnClickYes(); });
    window->initButton("BUTTON_no", [this] { OnClickNo(); });
    // The back key that opened it closes it again.
    window->SetCloseButtonAction([this] { OnClickNo(); });
}

void ViewObserver_quitGame::OnClickYes() {
    engine::Application::Quit();
}

void ViewObserver_quitGame::OnClickNo() {
    gameObject()->SetActive(false);
}
