/*
 * Registers the managers that the interface tests rely on and gives the fixture its helpers for
 * time, the back key and windows. Seconds() and Back() both advance through Frame(), so time moves
 * only as far as a test steps it.
 */
#include "UiScene.h"

#include "core/ConstantParam.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "ui/MenuStatusManager.h"
#include "ui/MenuViewUtility.h"
#include "ui/SlideWindowManager.h"

namespace {

template <class T>
T* AddTo(const std::string& name) {
    return TestWorld::Add<T>(name);
}

}  // namespace

UiScene::UiScene() {
    AddTo<SaveManager>("SaveManager");
    AddTo<ConstantParam>("ConstantParam");
    AddTo<LocalizeManager>("LocalizeManager");
    AddTo<SoundManager>("SoundManager");
    AddTo<MenuStatusManager>("MenuStatusManager");
    AddTo<SlideWindowManager>("SlideWindowManager");
    game = AddTo<GameManager>("GameManager");
    // Has to come before the first Frame(). Tests can still call the disabled manager and set its
    // fields.
    game->SetEnabled(false);
    SetConstants({{"needLotteryTicketNum", 10},
                  {"magicalClockMax", 99},
                  {"moneyMax", 99999},
                  {"lotteryTicketMax", 999},
                  {"coinValue", 1}});
}

void UiScene::SetConstants(const std::vector<std::pair<std::string, float>>& values) {
    TestWorld::UseConstants(values);
}

void UiScene::Seconds(float seconds) {
    // Rounds to the nearest whole frame: 0.3 seconds give 9. Without the added half, a float
    // quotient slightly below 9 would be cut to 8.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) Frame();
}

void UiScene::Back() {
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Frame();
    // The release gets a frame of its own, so that a following Back() counts as a new press.
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    Frame();
}

engine::GameObject* UiScene::MakeWindow(const std::string& name,
                                        const std::vector<std::string>& buttons) {
    engine::GameObject* window = engine::GameObject::Create(name);
    // Hidden before MenuViewUtility is added, so the window is not counted as open until a test
    // shows it, and by then its buttons exist.
    window->SetActive(false);
    engine::GameObject* root = engine::GameObject::Create("DocumentRoot", window->transform());
    for (const std::string& button : buttons) {
        engine::GameObject* made = engine::GameObject::Create(button, root->transform());
        made->AddComponent<engine::Image>();
        made->AddComponent<engine::Button>();
    }
    window->AddComponent<MenuViewUtility>();
    return window;
}
