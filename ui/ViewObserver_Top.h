#pragma once
// The header over the shop scene: the front/back switch with its place
// name, the lottery tickets (light while a draw is possible, orange
// otherwise), the coins, and the magical-clock button with its wait.
// A button whose window is not in the scene stays inert.

#include <string>
#include <vector>

#include "core/Signal.h"
#include "engine/Cloneable.h"
#include "engine/Color.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ExecManager;

class ViewObserver_Top : public engine::Cloneable<ViewObserver_Top> {
  public:
    static constexpr float ClockAnimWait = 0.6f;
    static constexpr engine::Color kCanDrawColor{244.0f / 255.0f, 244.0f / 255.0f, 244.0f / 255.0f,
                                                 1.0f};
    static constexpr engine::Color kCannotDrawColor{211.0f / 255.0f, 97.0f / 255.0f, 32.0f / 255.0f,
                                                    1.0f};
    static constexpr const char* kToBackText = "top_BUTTON_switch02_TEXT_switch02_text_switch02";
    static constexpr const char* kToFrontText = "top_BUTTON_switch01_TEXT_switch01_text_switch01";

    // After every change of a currency.
    void Refresh();
    void SetPlaceName();
    void SetKuji();
    void SetMoney();
    void SetClock();
    // The wait left as "mm:ss", and the clock face's next frame every 0.6 s.
    void SetClockTime();
    // Each opens its window.
    void OnClockClick();
    void OnOptionClick();
    // The clock waits on its executor, and is usable again after it.
    void DisableClock();
    void EnableClock();

    // "mm:ss" of whole seconds, the minutes wrapping at 60.
    static std::string ClockTimeText(int seconds);

    void ReadFields(engine::ComponentReader& reader) override;

    engine::Ref<engine::Text> placeName;
    engine::Ref<engine::Button> placeButton;
    std::string placeImage[2];
    engine::Ref<engine::Text> kujiNum;
    engine::Ref<engine::Text> moneyNum;
    engine::Ref<engine::Text> clockNum;
    engine::Ref<engine::Text> clockOffNum;
    engine::Ref<engine::Text> clockReUseTime;
    engine::Ref<engine::Button> optionButton;
    engine::Ref<engine::GameObject> option;
    engine::Ref<engine::Button> clockButton;
    engine::Ref<engine::GameObject> clock;
    engine::Ref<engine::Button> clockOffButton;
    engine::Ref<ExecManager> execManagerScript;
    bool isClockEnable = true;
    engine::Ref<engine::Image> clockImage;
    std::vector<std::string> clockImageList;
    int clockImageAnimIndex = 0;
    float clockAnimTime = 0.0f;

  protected:
    // Follows the currencies and the side of the shop from here on.
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    bool IsWaiting() const;
    void ShowClockButtons(bool usable);
    void ShowClockFace(int index);
    static void OpenWindow(engine::GameObject* window);

    Signal::Subscription currencyWatch_;
    Signal::Subscription sideWatch_;
};
