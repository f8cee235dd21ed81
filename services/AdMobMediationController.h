#pragma once
// The reward-video controller: keeps one video requested from the network,
// shows it when asked and notes a reward earned by a watch to the end,
// which AdRewardManager takes. A video closed early gives nothing. On the
// desktop the network is DesktopRewardVideo (the scene sets its load
// delay, whether loads fail, and the video's length).

#include <memory>
#include <string>

#include "core/Signal.h"
#include "engine/Cloneable.h"

class RewardVideoProvider;
class DesktopRewardVideo;

class AdMobMediationController : public engine::Cloneable<AdMobMediationController> {
  public:
    static constexpr const char* kObjectName = "AdMobMediationController";

    // Scene settings.
    std::string adUnitId = "desktop-reward-video";
    float loadDelay = 3.0f;
    bool failLoad = false;
    float videoSeconds = 5.0f;

    bool rewardBasedEventHandlersSet = false;
    // A reward waits to be given (AdRewardManager reads and clears it).
    bool hasReward = false;
    // The network reported the reward for the video now showing.
    bool isRewardReady = false;

    Signal OnRewardedVideoLoaded;
    Signal OnRewardedBasedVideoFailedToLoad;
    Signal OnRewardBasedVideoOpened;
    Signal OnRewardBasedVideoStarted;
    Signal OnRewardBasedVideoRewarded;
    Signal OnRewardBasedVideoClosed;
    Signal OnRewardBasedVideoLeftApplication;

    // What happened since the start, for the state dump.
    struct Counts {
        int requests = 0;
        int loaded = 0;
        int failed = 0;
        int shown = 0;
        int rewarded = 0;
        int closed = 0;
    } counts;

    void RequestRewardBasedVideo();
    void Show();
    bool IsLoaded() const;
    // The provider's state ("idle", "loading", "loaded", "showing").
    std::string State() const;
    // Replaces the desktop network (tests).
    void SetProvider(std::shared_ptr<RewardVideoProvider> provider);

    void ReadFields(engine::ComponentReader& reader) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Closed();

    std::shared_ptr<RewardVideoProvider> provider_;
    std::shared_ptr<DesktopRewardVideo> desktop_;
};
