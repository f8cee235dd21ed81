/*
 * Takes one video at a time through Idle, Loading, Loaded, Showing and back to Idle. LoadAd starts
 * the wait, Tick ends it, Show hands the video to play, and the player's two callbacks come back
 * through Finished and Closed. Each step checks state_ first and ignores a call it does not
 * expect. The state changes before the listener is told, so a listener may ask for the next load
 * from inside its closed callback, which LoadAd would refuse while still Showing.
 */
#include "services/DesktopRewardVideo.h"

#include "engine/Debug.h"
#include "services/ServiceRecord.h"

DesktopRewardVideo::DesktopRewardVideo() : self_(std::make_shared<DesktopRewardVideo*>(this)) {}

const char* DesktopRewardVideo::StateName(State state) {
    switch (state) {
        case State::Idle:
            return "idle";
        case State::Loading:
            return "loading";
        case State::Loaded:
            return "loaded";
        case State::Showing:
            return "showing";
    }
    return "idle";
}

void DesktopRewardVideo::LoadAd(const std::string& adUnitId) {
    // Refused only during a showing; a request while Loading or Loaded starts the wait afresh and
    // gives up the loaded video.
    if (state_ == State::Showing) return;
    state_ = State::Loading;
    loadLeft_ = loadDelay;
    ServiceRecord::Write("rewardVideo", {{"request", "load"}, {"adUnit", adUnitId}});
}

void DesktopRewardVideo::Tick(float seconds) {
    if (state_ != State::Loading) return;
    loadLeft_ -= seconds;
    // With a loadDelay of 3 and ticks of 0.5 seconds the sixth tick ends the wait. A delay of 0
    // still needs one Tick, so LoadAd itself never calls the listener.
    if (loadLeft_ > 0) return;
    if (failLoad) {
        state_ = State::Idle;
        ServiceRecord::Write("rewardVideo", {{"event", "failedToLoad"}});
        if (listener_.failedToLoad) listener_.failedToLoad("no video to offer");
        return;
    }
    state_ = State::Loaded;
    if (listener_.loaded) listener_.loaded();
}

void DesktopRewardVideo::Show() {
    if (state_ != State::Loaded) return;
    state_ = State::Showing;
    watched_ = false;
    ServiceRecord::Write("rewardVideo", {{"request", "show"}, {"seconds", videoSeconds}});
    // The callbacks hold a weak pointer to self_, which dies with this object; a card that
    // outlives the provider then finds nothing to lock and does nothing.
    std::weak_ptr<DesktopRewardVideo*> self = self_;
    Playback playback{
        .watchedToEnd =
            [self] {
                if (auto alive = self.lock()) (*alive)->Finished();
            },
        .closed =
            [self] {
                if (auto alive = self.lock()) (*alive)->Closed();
            },
    };
    if (listener_.opened) listener_.opened();
    if (!play(videoSeconds, std::move(playback))) {
        // Nothing on screen can play it: the video closes unwatched.
        engine::Debug::LogError("rewardVideo: no screen can play the video");
        // watched_ is still false here, so the listener hears opened and then closed, without
        // started or a reward.
        Closed();
        return;
    }
    if (listener_.started) listener_.started();
}

void DesktopRewardVideo::Finished() {
    // A second report for the same showing is ignored, so it earns one reward at most; a report
    // after the close comes too late.
    if (state_ != State::Showing || watched_) return;
    watched_ = true;
    if (listener_.rewarded) listener_.rewarded();
}

void DesktopRewardVideo::Closed() {
    if (state_ != State::Showing) return;
    state_ = State::Idle;
    ServiceRecord::Write("rewardVideo", {{"event", "closed"}, {"watchedToEnd", watched_}});
    if (listener_.closed) listener_.closed();
}
