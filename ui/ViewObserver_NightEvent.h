#pragma once
// The night layer over the shop. Every day ends here: the shop darkens, the
// clock's hand shows and a short picture run plays, the result sequence
// shows the night's memories and conversations, then the clock turns on to
// the next date, the dawn comes up and a tap starts the next day. On the
// last day the layer hands over to the ending instead. The magical clock's
// way back to yesterday plays on the same layer, the clock turning back.

#include <functional>
#include <string>
#include <vector>

#include "engine/Cloneable.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ViewObserver_NightEvent : public engine::Cloneable<ViewObserver_NightEvent> {
  public:
    enum class Stage {
        Hidden,
        Darkening,
        NightAnimation,
        Results,       // the result sequence has the night
        ForwardClock,  // the hand turns on to the next date
        Dawn,
        TapWait,
        HandOver,   // the last day: on to the ending
        BackClock,  // the magical clock: the hand turns back to yesterday
    };
    static const char* StageName(Stage stage);

    static constexpr float kDarkenSeconds = 1.5f;
    static constexpr float kAfterDarken = 0.03f;
    static constexpr float kResultsDelay = 1.5f;
    static constexpr float kHandStep = 0.4f;
    static constexpr float kAfterHand = 0.2f;
    static constexpr float kDawnFadeSeconds = 1.0f;
    static constexpr float kHandDrop = 46.0f;
    // The last day: a wait, the clock rising, a wait, then the ending.
    static constexpr float kHandOverWait = 1.0f;
    static constexpr float kHandOverRise = 0.7f;
    static constexpr float kHandOverRiseBy = 200.0f;
    static constexpr float kHandOverLast = 1.5f;
    // The two collection entries that open the good ending.
    static constexpr int kTrueEndingEntries[2] = {29, 30};

    // isLoad: the night was planned before the game closed.
    void SetNightEvent(bool isLoad);
    void CloseBlackOut();
    void SetEnding();
    void StartMagicalClock();

    Stage stage() const { return stage_; }
    bool shown() const;
    // The ending the last night leads to: 0 with both entries held, else 1.
    static int EndingFor();

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::Image> blackOutImage;
    engine::Ref<engine::GameObject> clockGrpObj;
    engine::Ref<engine::GameObject> clockPositionObj;
    engine::Ref<engine::GameObject> needleObj;
    engine::Ref<engine::Image> animImage;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::GameObject> dayTextPositionObj;
    engine::Ref<engine::GameObject> dawnTextGrpObj;
    engine::Ref<engine::GameObject> storyCanvas;
    std::vector<std::string> animSprite;
    std::vector<float> animSpriteTime;
    std::vector<std::string> animSprite_dawn;
    std::vector<float> animSpriteTime_dawn;
    std::vector<int> reviewDayList;
    bool isAnim = false;
    bool isAnim_dawn = false;
    int animIndex = 0;
    float animTime = 0.0f;
    bool isTapWait = false;
    bool isInitPos = false;

  protected:
    void Update() override;

  private:
    void InitPos();
    void Prepare();
    void Darken(std::function<void()> then);
    void TurnHand(std::vector<float> steps, std::function<void()> atZero);
    void SetHand(float degrees);
    void CopyDate();
    void StepNightAnimation(float dt);
    void StepDawnAnimation(float dt);
    void DawnEnded();
    void FadeOut(bool waitForTap);
    void StartEnding();
    void TapEnd();
    void GiveNightItems();
    static bool IsLastDay();
    static void SendEnd(int day);
    void Show(bool on);

    Stage stage_ = Stage::Hidden;
    // The magical clock's way back: no night plan, no items at the tap.
    bool backwards_ = false;
    engine::Color blackOutColor_{0.0f, 0.0f, 0.0f, 0.9f};
    engine::Vector3 clockPosition_{};
    engine::Vector3 needlePosition_{};
};
