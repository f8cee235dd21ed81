#pragma once
// The desktop's reward videos: there is no ad network, so a "video" is a
// short card of our own. A load finishes after loadDelay seconds, or fails
// when failLoad is set; a shown video is played by whoever plugs `play`
// (the video card screen), which reports a watch to the end and the close.
// The reward is earned only by a watch to the end.

#include <memory>
#include <string>

#include "core/Hooks.h"
#include "services/RewardVideoProvider.h"

class DesktopRewardVideo : public RewardVideoProvider {
  public:
    enum class State { Idle, Loading, Loaded, Showing };

    // What the card reports back; safe to call after the provider is gone.
    struct Playback {
        std::function<void()> watchedToEnd;
        std::function<void()> closed;
    };
    // Plays a video of the given seconds; false when nothing can play it.
    static inline Slot<bool(float seconds, Playback)> play{[](float, Playback) { return false; }};

    DesktopRewardVideo();

    float loadDelay = 3.0f;
    bool failLoad = false;
    float videoSeconds = 5.0f;

    void SetListener(Listener listener) override { listener_ = std::move(listener); }
    void LoadAd(const std::string& adUnitId) override;
    bool IsLoaded() const override { return state_ == State::Loaded; }
    void Show() override;
    void Tick(float seconds) override;

    State state() const { return state_; }
    static const char* StateName(State state);

  private:
    void Finished();
    void Closed();

    Listener listener_;
    State state_ = State::Idle;
    float loadLeft_ = 0;
    bool watched_ = false;
    // Outlives nothing: the card's callbacks check it before calling back.
    std::shared_ptr<DesktopRewardVideo*> self_;
};
