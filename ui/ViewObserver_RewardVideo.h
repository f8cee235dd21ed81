#pragma once
// The desktop's reward video: a card that plays for the video's seconds
// with a bar and a countdown. Watched to the end, it says so and the close
// button collects the reward; closed early (the close button or the back
// key) it gives nothing. It plays what DesktopRewardVideo hands it.

#include <string>

#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "services/DesktopRewardVideo.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ViewObserver_RewardVideo : public engine::Cloneable<ViewObserver_RewardVideo> {
  public:
    // Scene data: the texts, "[p1]" standing for the seconds left.
    std::string playingText = "[p1]";
    std::string endedText;
    engine::Ref<engine::GameObject> bar;
    engine::Ref<engine::Text> countText;

    // Starts playing; false when a video is playing already.
    bool Play(float seconds, DesktopRewardVideo::Playback playback);
    void OnClickClose();
    bool playing() const { return playing_; }
    bool watchedToEnd() const { return ended_; }
    float elapsed() const { return elapsed_; }
    float seconds() const { return seconds_; }

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void ShowProgress();

    DesktopRewardVideo::Playback playback_;
    bool playing_ = false;
    bool ended_ = false;
    float seconds_ = 0;
    float elapsed_ = 0;
    float barWidth_ = 0;
    float barLeft_ = 0;
};
