#include "ui/MenuViewUtility.h"

#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Tween.h"
#include "engine/TweenHelpers.h"
#include "ui/MenuStatusManager.h"

namespace {

constexpr const char* kDocumentRoot = "DocumentRoot";

}  // namespace

void MenuViewUtility::OnEnable() {
    isTitle = engine::GameObject::Find("TitleManager") != nullptr;
    if (closeButtonOverride) BindCloseButton();
    // A copy of a shown window is not in the count yet.
    counted = false;
    Count();
    if (enableOpenAnimation) PlayOpenAnimation();
}

// A window shown in the scene file may wake before the window count does; it
// is counted on its first frame then.
void MenuViewUtility::Count() {
    if (counted) return;
    MenuStatusManager* menus = MenuStatusManager::FindInstance();
    if (!menus) return;
    level = menus->GetNextLevel();
    menus->AddMenuOpenCount();
    counted = true;
}

void MenuViewUtility::OnDisable() {
    if (!counted) return;
    counted = false;
    // The manager may already be gone while the scene is taken down.
    if (MenuStatusManager* menus = MenuStatusManager::FindInstance()) menus->DeleteMenuOpenCount();
}

void MenuViewUtility::BindCloseButton() {
    engine::Transform* found = transform()->Find("DocumentRoot/BUTTON_back");
    if (!found) found = transform()->Find("DocumentRoot/BUTTON_close");
    engine::Button* button = found ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    refCloseButton = button;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([this] { OnCLickCloseButton(); });
    closeAction = [this] { OnCLickCloseButton(); };
}

void MenuViewUtility::PlayOpenAnimation() {
    engine::Transform* root = transform()->Find(kDocumentRoot);
    if (!root) throw DataError("window " + gameObject()->path() + " has no " + kDocumentRoot);
    root->SetLocalScale({0.9f, 0.9f, 0.9f});
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(root, 1.05f, 0.1f))
        .Append(engine::DOScale(root, 1.0f, 0.1f))
        .SetTarget(root);
}

void MenuViewUtility::Update() {
    Count();
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    if (!isTitle && BackKeyHeld()) return;
    MenuStatusManager& menus = MenuStatusManager::instance();
    if (!counted || !menus.IsTop(level) || !enableBackKey || !closeAction) return;
    // Whoever answered the key first this frame (a window above that has just
    // closed, or the game) had it.
    if (!engine::Input::TakeKeyUp(engine::KeyCode::Escape)) return;
    closeAction();
}

bool MenuViewUtility::BackKeyHeld() const {
    // The unfinished result sequence and a showing ending hold it too, once
    // they exist (OdekakeResultManager.isResultEnd, the ending screen).
    const GameManager* game = GameManager::FindInstance();
    return game && game->isTutorial;
}

void MenuViewUtility::OnCLickCloseButton() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
    gameObject()->SetActive(false);
}

engine::Button& MenuViewUtility::FindButton(const std::string& name) const {
    engine::Transform* found = transform()->Find(std::string(kDocumentRoot) + "/" + name);
    engine::Button* button = found ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        throw DataError("window " + gameObject()->path() + " has no button " + kDocumentRoot + "/" +
                        name);
    }
    return *button;
}

void MenuViewUtility::initButton(const std::string& name, Action action) {
    engine::Button& button = FindButton(name);
    button.onClick().RemoveAllListeners();
    button.onClick().AddListener(std::move(action));
}

void MenuViewUtility::activeButton(const std::string& name) {
    FindButton(name).SetInteractable(true);
}

void MenuViewUtility::disactiveButton(const std::string& name) {
    FindButton(name).SetInteractable(false);
}

void MenuViewUtility::hideButton(const std::string& name) {
    FindButton(name).gameObject()->SetActive(false);
}

void MenuViewUtility::ReadFields(engine::ComponentReader& reader) {
    enableOpenAnimation = reader.Bool("enableOpenAnimation", enableOpenAnimation);
    enableBackKey = reader.Bool("enableBackKey", enableBackKey);
    closeButtonOverride = reader.Bool("closeButtonOverride", closeButtonOverride);
}
