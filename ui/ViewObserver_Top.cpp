/*
 * Redraws the shop header from values that live elsewhere: coins and tickets come from
 * GameManager, the side from BgManager, and the clock's wait from the nowParam of its ExecManager.
 * A currency signal leads to a full Refresh, a change of side to SetPlaceName alone. Update does
 * work only during a wait, when it rewrites the remaining time and turns the clock face. Labels
 * and buttons are optional in the scene, so the setters skip those that are absent.
 */
#include "ui/ViewObserver_Top.h"

#include <cstdio>

#include "core/ConstantParam.h"
#include "core/DataError.h"
#include "core/ExecManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "items/KujiManager.h"
#include "visitors/BgManager.h"

namespace {

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

}  // namespace

void ViewObserver_Top::Awake() {
    currencyWatch_ = GameEvents::currencyChanged.Subscribe([this] { Refresh(); });
    sideWatch_ = BgManager::sideChanged.Subscribe([this] { SetPlaceName(); });
}

void ViewObserver_Top::Start() {
    Refresh();
    // The listener needs both the button and its window: without the window a press would only
    // play the sound in OpenWindow.
    if (engine::Button* button = clockButton.get(); button && clock) {
        button->onClick().AddListener([this] { OnClockClick(); });
    }
    if (engine::Button* button = optionButton.get(); button && option) {
        button->onClick().AddListener([this] { OnOptionClick(); });
    }
    // The screenshot button starts a capture once sharing exists
    // (SnsManager.StartCapture).
    ShowClockFace(0);
}

void ViewObserver_Top::Update() {
    // Once the wait is over this stops and leaves the buttons as they are; showing the usable one
    // again takes a Refresh or EnableClock.
    if (IsWaiting()) SetClockTime();
}

void ViewObserver_Top::Refresh() {
    SetPlaceName();
    SetKuji();
    SetMoney();
    SetClock();
    // The time label is filled along with the change of buttons, so it does not show an old value
    // until the next Update.
    if (IsWaiting()) {
        SetClockTime();
        ShowClockButtons(false);
    } else {
        ShowClockButtons(true);
    }
}

bool ViewObserver_Top::IsWaiting() const {
    const ExecManager* wait = execManagerScript.get();
    return wait && wait->nowParam.isActive;
}

void ViewObserver_Top::ShowClockButtons(bool usable) {
    ShowButton(clockButton, usable);
    ShowButton(clockOffButton, !usable);
}

void ViewObserver_Top::SetPlaceName() {
    const BgManager* bg = BgManager::FindInstance();
    // Without a BgManager the shop counts as showing its front. The label tells where the button
    // leads, so the front gets kToBackText.
    const bool front = !bg || bg->isFront;
    if (engine::Text* label = placeName.get()) {
        label->SetText(LocalizeManager::instance().GetString(front ? kToBackText : kToFrontText));
    }
    if (engine::Button* button = placeButton.get()) {
        if (auto* face = button->gameObject()->GetComponent<engine::Image>()) {
            face->SetSprite(placeImage[front ? 0 : 1]);
        }
    }
}

void ViewObserver_Top::SetKuji() {
    engine::Text* label = kujiNum.get();
    if (!label) return;
    const int tickets = GameManager::instance().nowLotteryTicket;
    label->SetText(std::to_string(tickets));
    const KujiManager* kuji = KujiManager::FindInstance();
    // KujiManager decides if the scene has one. Otherwise the tickets are held against the
    // configured price: at a price of 5, 5 tickets give kCanDrawColor and 4 give kCannotDrawColor.
    const bool canDraw =
        kuji ? kuji->canKuji()
             : tickets >= ConstantParam::instance().GetIntValue(KujiManager::kPriceKey);
    label->SetColor(canDraw ? kCanDrawColor : kCannotDrawColor);
}

void ViewObserver_Top::SetMoney() {
    if (engine::Text* label = moneyNum.get()) {
        label->SetText(std::to_string(GameManager::instance().nowCoin));
    }
}

void ViewObserver_Top::SetClock() {
    static const std::string kEndless = "∞";
    if (engine::Text* label = clockNum.get()) label->SetText(kEndless);
    if (engine::Text* label = clockOffNum.get()) label->SetText(kEndless);
}

std::string ViewObserver_Top::ClockTimeText(int seconds) {
    // A wait that has overrun reads "00:00" instead of a negative time. For 125 seconds, 125 / 60
    // = 2 and 125 % 60 = 5 give "02:05". Both parts stay within 0 to 59, so the text fits the
    // buffer with room to spare.
    if (seconds < 0) seconds = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

void ViewObserver_Top::SetClockTime() {
    if (const ExecManager* wait = execManagerScript.get()) {
        // Each value loses its fraction before the subtraction: a span of 60 with 12.7 elapsed
        // gives 60 - 12 = 48, shown as "00:48".
        const int left =
            static_cast<int>(wait->nowParam.execSpan) - static_cast<int>(wait->nowParam.time);
        if (engine::Text* label = clockReUseTime.get()) label->SetText(ClockTimeText(left));
    }
    clockAnimTime += engine::Time::deltaTime();
    // The empty check also keeps the modulo below from dividing by zero. The timer restarts at
    // zero without keeping the overshoot, so one call moves on by one frame at most; with 4
    // images, index 3 leads to (3 + 1) % 4 = 0.
    if (clockAnimTime < ClockAnimWait || clockImageList.empty()) return;
    clockAnimTime = 0.0f;
    ShowClockFace((clockImageAnimIndex + 1) % static_cast<int>(clockImageList.size()));
}

// The index is not checked against a filled list, so callers must pass one inside it: 0, or a
// remainder of the list's size.
void ViewObserver_Top::ShowClockFace(int index) {
    clockImageAnimIndex = index;
    if (clockImageList.empty()) return;
    if (engine::Image* face = clockImage.get()) face->SetSprite(clockImageList[index]);
}

void ViewObserver_Top::OpenWindow(engine::GameObject* window) {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    if (window) window->SetActive(true);
}

void ViewObserver_Top::OnClockClick() {
    OpenWindow(clock.get());
}

void ViewObserver_Top::OnOptionClick() {
    OpenWindow(option.get());
}

void ViewObserver_Top::DisableClock() {
    ShowClockFace(0);
    isClockEnable = false;
    // Unlike the methods that skip a missing executor, this one throws, as the wait depends on it.
    // Init has to come before SetClockTime, which computes the label from nowParam.
    ExecManager* wait = execManagerScript.get();
    if (!wait) throw DataError("ViewObserver_Top: the scene gives no execManagerScript");
    wait->Init(0, true);
    SetClockTime();
    ShowClockButtons(false);
}

void ViewObserver_Top::EnableClock() {
    isClockEnable = true;
    ShowClockButtons(true);
}

void ViewObserver_Top::ReadFields(engine::ComponentReader& reader) {
    const auto text = [&reader](const char* key, engine::Ref<engine::Text>& field) {
        reader.ComponentOf<engine::Text>(key, engine::Need::Optional,
                                         [&field](engine::Text* label) { field = label; });
    };
    const auto button = [&reader](const char* key, engine::Ref<engine::Button>& field) {
        reader.ComponentOf<engine::Button>(key, engine::Need::Optional,
                                           [&field](engine::Button* b) { field = b; });
    };
    text("placeName", placeName);
    text("kujiNum", kujiNum);
    text("moneyNum", moneyNum);
    text("clockNum", clockNum);
    text("clockOffNum", clockOffNum);
    text("clockReUseTime", clockReUseTime);
    button("placeButton", placeButton);
    button("optionButton", optionButton);
    button("clockButton", clockButton);
    button("clockOffButton", clockOffButton);
    reader.Object("option", engine::Need::Optional, [this](engine::GameObject* o) { option = o; });
    reader.Object("clock", engine::Need::Optional, [this](engine::GameObject* o) { clock = o; });
    reader.ComponentOf<ExecManager>("execManagerScript", engine::Need::Required,
                                    [this](ExecManager* wait) { execManagerScript = wait; });
    reader.ComponentOf<engine::Image>("clockImage", engine::Need::Optional,
                                      [this](engine::Image* face) { clockImage = face; });
    if (reader.Has("clockImageList")) clockImageList = reader.Strings("clockImageList");
    const std::vector<std::string> faces = reader.Strings("placeImage");
    // Two names are taken at most; a shorter list leaves the remaining entries unchanged.
    for (size_t i = 0; i < 2 && i < faces.size(); ++i) placeImage[i] = faces[i];
}
