#pragma once
// The reward video's offer: an icon slides in from the screen's edge when a
// video is ready (30 s after the start or an outing's departure at the
// earliest, 180 s after each tap, watch or close); a tap opens the offer
// window, whose button plays the video (AdRewardManager) and whose close
// button or the back key closes it.

#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class GameObject;
class Text;
class Canvas;
}  // namespace engine

class windowAd_ViewObserver : public engine::Cloneable<windowAd_ViewObserver> {
  public:
    static constexpr float minWait = 30;
    static constexpr float maxWait = 180;
    static constexpr float nextWait = 180.0f;
    static constexpr float kHiddenX = 425;
    static constexpr float kShownX = 232.5f;
    static constexpr float kSlideSeconds = 1.5f;
    static constexpr int kOpenSortingOrder = 800;
    static constexpr const char* kTalkHome = "windowAd_SECTION_windowAd_TEXT_talk01_text_talk";
    static constexpr const char* kTalkOut = "windowAd_SECTION_windowAd_TEXT_talk02_text_talk";

    // The canvas's drawing order while the offer is closed: above the shop,
    // below the windows (scene data).
    int restSortingOrder = 0;
    float time = minWait;
    bool isAnimate = false;
    engine::Ref<engine::GameObject> adIcon;
    engine::Vector3 basePos;
    engine::Ref<engine::GameObject> rewardWindows;
    engine::Ref<engine::Text> rewardText;

    void OnClickAdIcon();
    void ShowVideo();
    void Close();
    void ChangeOdekakeAdTime() { time = minWait; }
    void ResetTime() { time = maxWait; }
    bool offerShown() const;

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void SetSortingOrder(int order);
    void HideOffer();
};
