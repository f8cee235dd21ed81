#pragma once
// The character list: one entry per named character in a horizontally
// scrolling row, with the character's animated picture (a paused brown
// silhouette and "???" while locked), a new mark, and a completion mark
// once all of the character's conversations have been seen. Tapping an
// unlocked entry opens the detail. Two arrows scroll the row while held.

#include <array>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "engine/Cloneable.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "ui/ViewObserver_SlideLand.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

class SpriteAnimation;
class ViewObserver_CharacterPopup;

class ViewObserver_Character : public engine::Cloneable<ViewObserver_Character> {
  public:
    static constexpr int kCharacterIcon = 3;
    static constexpr float kScrollPerSecond = 0.5f;
    static constexpr float kArrowPulse = 1.1f;
    static constexpr float kArrowPulseSeconds = 0.5f;
    static constexpr float kTouchScale = 1.5f;
    static constexpr const char* kLockedName = "???";

    // The new-character cards of the slide panel. Without a panel in the
    // scene startNewCharacter answers false and the notices are taken as
    // shown, with a line in the log.
    static inline Slot<bool(int charaId)> startNewCharacter{&ViewObserver_SlideLand::ShowCharacter};
    static inline Slot<void()> hideNewCharacter{&ViewObserver_SlideLand::Hide};

    struct CharaAnimInfo {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> charaImage;
        engine::Ref<SpriteAnimation> anim;
        engine::Ref<engine::Text> nameText;
        engine::Ref<engine::Button> dummyButton;
        engine::Ref<engine::GameObject> rateWindowObj;
        engine::Ref<engine::GameObject> completeIconObj;
    };

    void TapDetailButton(int index);
    void Refresh();
    // Closing goes through the icon bar, which hides this screen.
    void Close();

    void ReadFields(engine::ComponentReader& reader) override;

    std::vector<std::string> spriteName;
    std::vector<CharaAnimInfo> charaAnimInfoList;
    std::vector<engine::Ref<engine::GameObject>> newNodeList;
    std::array<engine::Ref<engine::Button>, 2> arrowButtonObj;
    bool isLeftArrowButton = false;
    bool isRightArrowButton = false;
    std::vector<engine::Ref<engine::GameObject>> popupHideObj;
    bool isStart = false;
    engine::Ref<engine::GameObject> copyObj;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<ViewObserver_CharacterPopup> detail;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Build();
    void ShowNewCharacters();
    void FollowArrows();
    void TintPressed();
    bool IsOver(const engine::Button* arrow) const;

    engine::Color pressedTint{1, 1, 1, 1};
};
