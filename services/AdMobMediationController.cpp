/*
 * Drives a reward-video provider and turns its callbacks into counters, log lines and signals.
 * Start sends the first request, Update feeds the provider the frame time it loads by, and each
 * close sends the next request, so only the showing waits for a call from outside. Calls go
 * through provider_; desktop_ is the same object seen as DesktopRewardVideo, and null for another
 * kind of provider. A reward passes through two flags: the provider's report sets isRewardReady,
 * and the close turns that into hasReward.
 */
#include "services/AdMobMediationController.h"

#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "services/DesktopRewardVideo.h"

void AdMobMediationController::ReadFields(engine::ComponentReader& reader) {
    adUnitId = reader.String("adUnitId", adUnitId);
    loadDelay = reader.Float("loadDelay", loadDelay);
    failLoad = reader.Bool("failLoad", failLoad);
    videoSeconds = reader.Float("videoSeconds", videoSeconds);
}

void AdMobMediationController::Awake() {
    // Each controller its own network (a clone does not share the original's).
    desktop_ = std::make_shared<DesktopRewardVideo>();
    provider_ = desktop_;
    rewardBasedEventHandlersSet = false;
}

void AdMobMediationController::SetProvider(std::shared_ptr<RewardVideoProvider> provider) {
    provider_ = std::move(provider);
    // The cast gives null for a provider that is not a DesktopRewardVideo, which switches off the
    // copying of scene settings and the detailed State. Clearing the flag below makes the next
    // request install the handlers on the new provider.
    desktop_ = std::dynamic_pointer_cast<DesktopRewardVideo>(provider_);
    rewardBasedEventHandlersSet = false;
}

void AdMobMediationController::Start() {
    RequestRewardBasedVideo();
}

void AdMobMediationController::Update() {
    if (provider_) provider_->Tick(engine::Time::deltaTime());
}

void AdMobMediationController::RequestRewardBasedVideo() {
    if (!provider_) return;
    // Copied again for every request, so a setting changed while the game runs counts from the
    // next load on.
    if (desktop_) {
        desktop_->loadDelay = loadDelay;
        desktop_->failLoad = failLoad;
        desktop_->videoSeconds = videoSeconds;
    }
    if (!rewardBasedEventHandlersSet) {
        rewardBasedEventHandlersSet = true;
        provider_->SetListener({
            .loaded =
                [this] {
                    ++counts.loaded;
                    engine::Debug::Log("[AdMob] HandleRewardBasedVideoLoaded");
                    OnRewardedVideoLoaded.Raise();
                },
            .failedToLoad =
                [this](const std::string& reason) {
                    ++counts.failed;
                    engine::Debug::Log("[AdMob] HandleRewardBasedVideoFailedToLoad : " + reason);
                    OnRewardedBasedVideoFailedToLoad.Raise();
                },
            .opened =
                [this] {
                    engine::Debug::Log("[AdMob] HandleRewardBasedVideoOpened");
                    OnRewardBasedVideoOpened.Raise();
                },
            .started =
                [this] {
                    engine::Debug::Log("[AdMob] HandleRewardBasedVideoStarted");
                    OnRewardBasedVideoStarted.Raise();
                },
            .rewarded = [this] { isRewardReady = true; },
            .closed = [this] { Closed(); },
            .leftApplication =
                [this] {
                    engine::Debug::Log("[AdMob] HandleRewardBasedVideoLeftApplication");
                    OnRewardBasedVideoLeftApplication.Raise();
                },
        });
    }
    ++counts.requests;
    provider_->LoadAd(adUnitId);
}

void AdMobMediationController::Show() {
    // Both flags fall before the check for a loaded video, so even a call that shows nothing drops
    // a reward not yet taken.
    hasReward = false;
    isRewardReady = false;
    if (!IsLoaded()) return;
    ++counts.shown;
    provider_->Show();
}

bool AdMobMediationController::IsLoaded() const {
    return provider_ && provider_->IsLoaded();
}

std::string AdMobMediationController::State() const {
    // Only the desktop provider tells its state in full; for another one all that can be asked is
    // whether a video is loaded.
    if (desktop_) return DesktopRewardVideo::StateName(desktop_->state());
    return IsLoaded() ? "loaded" : "unknown";
}

void AdMobMediationController::Closed() {
    ++counts.closed;
    // The reward can be taken only from here on, after the video has closed, so the present does
    // not appear behind a running video. OnRewardBasedVideoRewarded is raised before
    // OnRewardBasedVideoClosed, and hasReward is already set for both.
    if (isRewardReady) {
        hasReward = true;
        isRewardReady = false;
        ++counts.rewarded;
        OnRewardBasedVideoRewarded.Raise();
    }
    OnRewardBasedVideoClosed.Raise();
    RequestRewardBasedVideo();
}
