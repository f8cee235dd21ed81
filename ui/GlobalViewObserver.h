#pragma once
// The icon bar at the bottom: five icons act as tabs for the main screens
// (bag, shop, map, characters, album), with new marks on four of them, and
// the one-time notice of the ten magical clocks given after an ending.
// An icon whose screen is not in the scene stays inert.

#include <array>
#include <string>

#include "core/Signal.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class GlobalViewObserver : public engine::Cloneable<GlobalViewObserver> {
  public:
    static constexpr int kIconCount = 5;
    static constexpr float kRaisedLabelY = 53.0f;
    static constexpr float kNoticeSeconds = 10.0f;
    static constexpr int kGiftClocks = 10;
    static constexpr const char* kBackText = "globalIcon_TEXT_Back";
    static constexpr const char* kGiftKey = "AddMagicalClock";

    struct Icon {
        engine::Ref<engine::Button> refIcon;
        engine::Ref<engine::GameObject> activateCanvas;
    };

    // The tapped icon's screen opens (or, when open, closes); every other
    // screen closes.
    void OnClick(int index);
    void ShowNewMark();
    // Once, at the game scene's start.
    void ShowMagicalClockInfomation();

    void ReadFields(engine::ComponentReader& reader) override;

    std::array<Icon, kIconCount> iconList;
    std::array<std::string, kIconCount> normalImage;
    std::string pressedImage;
    std::array<engine::Ref<engine::Text>, kIconCount> textList;
    std::array<std::string, kIconCount> baseText;
    float baseYPosition = 0.0f;
    engine::Ref<engine::GameObject> collectionNew;
    engine::Ref<engine::GameObject> characterNew;
    engine::Ref<engine::GameObject> mapNew;
    engine::Ref<engine::GameObject> shopNew;
    engine::Ref<engine::GameObject> magicalClockAdd;
    bool needTap = false;
    int tapState = 0;
    float tapWaiteTime = 0.0f;

  protected:
    // Follows the new marks from here on.
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Pulse(engine::GameObject* mark);
    void ShowIcon(int index, bool pressed);
    void WatchNotice();
    void CloseNotice();

    Signal::Subscription newMarkWatch_;
};
