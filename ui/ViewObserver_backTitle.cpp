/*
 * Wires the window's buttons to their handlers each time it is enabled, through the
 * MenuViewUtility on the same game object. Both answers play their sound first, then either leave
 * the game or deactivate the window.
 */
#include "ui/ViewObserver_backTitle.h"

#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "ui/MenuViewUtility.h"

MenuViewUtility& ViewObserver_backTitle::Window() {
    MenuViewUtility* window = gameObject()->GetComponent<MenuViewUtility>();
    // A window without this component could not be answered, so it fails at opening, with its path
    // in the message.
    if (!window) throw DataError("the window " + gameObject()->path() + " has no MenuViewUtility");
    return *window;
}

void ViewObserver_backTitle::OnEnable() {
    MenuViewUtility& window = Window();
    window.initButton("BUTTON_yes", [this] { OnClickYes(); });
    window.initButton("BUTTON_no", [this] { OnClickNo(); });
    window.SetCloseButtonAction([this] { OnClickNo(); });
}

void ViewObserver_backTitle::OnClickYes() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    // The return matters: without it the game would quit as well as go to the title.
    if (engine::SceneManager::HasScene(kTitleScene)) {
        GameManager::instance().BackTitle();
        return;
    }
    // No title to go back to: leaving the game is quitting it, and the
    // platform's quit saves everything.
    engine::Application::Quit();
}

void ViewObserver_backTitle::OnClickNo() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
    gameObject()->SetActive(false);
}
