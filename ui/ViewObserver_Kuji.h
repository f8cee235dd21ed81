#pragma once
// The lottery screen: the uncle or aunt holds five sticks in a holder, the
// player pulls one, it slides out with its tip in the colour of the rank
// drawn from the box, the rank card pops up under a spotlight, and a tap
// opens the prize choice. The help shows on the very first opening.
//
// The controller sits on an object that is always active, so that the box
// is filled when the scene is set up and the load can restore it; the
// screen itself is the `window` below it.

#include <string>
#include <vector>

#include "engine/Cloneable.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class BoxGacha;
class MenuViewUtility;
class ViewObserver_KujiPopup;

class ViewObserver_Kuji : public engine::Cloneable<ViewObserver_Kuji> {
  public:
    static constexpr int kSticks = 5;
    // Presses at or below this height land on the holder, not on a stick.
    static constexpr float kPressFloor = -140.0f;
    static constexpr int kUiLayer = 5;
    static constexpr const char* kHelpKey = "isKujiHelpView";

    enum class Stage { Closed, Idle, Choosing, Moving, Reveal, TapWait, Prize, Obtain };
    static const char* StageName(Stage stage);

    // Shows the screen; false when no window is set up.
    bool Open();
    void Close();
    void TapLotteryButton();
    void TapLotterySelectButton(int index, int loadKujiId = -1, bool isReload = false);
    void LotteryMoveEnd();
    void OpenPopupObj();
    // A drawn prize left unchosen by the last session: the screen opens with
    // the choice of that rank, nothing taken again.
    void ResumeChoice(int rank);
    // The prize choice or the obtain window closed.
    void PopupClosed();

    Stage stage() const;
    // The picture and colour the stick and the card of a rank get.
    std::string RankSprite(int rank) const;
    engine::Color StickColor(int rank) const;

    void ReadFields(engine::ComponentReader& reader) override;

    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::GameObject> help;
    engine::Ref<engine::Text> ticketNumText;
    engine::Ref<engine::Button> lotteryButton, closeButton, cancelButton;
    std::vector<engine::Ref<engine::GameObject>> beforeStick, beforeColor;
    std::vector<engine::Ref<engine::GameObject>> afterStick, afterColor;
    std::vector<engine::Ref<engine::Button>> lotterySelectButton;
    engine::Ref<engine::GameObject> bgStick;
    engine::Vector3 initBgStickPos;
    std::vector<engine::Vector3> initLotteryStickPos, initLotteryColorPos, initLotteryRotation;
    engine::Ref<engine::Text> talkText;
    std::vector<engine::Color> stickColor;
    std::vector<int> prizeRate;
    engine::Ref<BoxGacha> boxGachaScript;
    engine::Ref<engine::Image> rankImage;
    std::vector<std::string> rankImageSprite;
    engine::Ref<engine::Image> spotlightBgImage;
    engine::Ref<engine::GameObject> coverGrayObj;
    const engine::GameObject* confettiObj = nullptr;
    bool isKujiSelect = false;
    bool isTapWait = false;
    engine::Ref<ViewObserver_KujiPopup> kujiPopupScript;
    // The uncle's and the aunt's picture: whoever keeps the shop today.
    engine::Ref<engine::Image> keeperImage;
    std::vector<std::string> keeperSprite;
    engine::Tween rankTween;
    // The tip's colour before it is tinted.
    engine::Color restTipColor{1.0f, 1.0f, 1.0f, 1.0f};

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SetUp();
    void WireButtons();
    void ResetSticks();
    void ShowSelectButtons(bool on);
    void ShowDrawButtons(bool canDraw);
    void ShowTickets();
    void SetTalk(const std::string& text);
    void ShowKeeper();
    void Reveal(int rank);
    void PressSticks();
    void BackKey();
    MenuViewUtility* Window() const;
    static void Show(engine::GameObject* object, bool on);

    std::vector<float> selectRestY;
    bool setUp = false;
    bool moving = false;
    bool revealing = false;
};
