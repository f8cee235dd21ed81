/*
 * Plays a timed card and reports back through two callbacks. Play stores the playback, restarts
 * the clock and shows the card; Update advances it and calls watchedToEnd at the end; OnClickClose
 * ends the session and calls closed. Reaching the end does not clear playing_, so a new Play is
 * refused until the card has been closed.
 */
#include "ui/ViewObserver_RewardVideo.h"

#include <cmath>

#include "core/DataError.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "ui/MenuViewUtility.h"

void ViewObserver_RewardVideo::ReadFields(engine::ComponentReader& reader) {
    playingText = reader.String("playingText", playingText);
    endedText = reader.String("endedText", endedText);
    reader.Object("bar", engine::Need::Required, [this](engine::GameObject* o) { bar = o; });
    reader.ComponentOf<engine::Text>("countText", engine::Need::Required,
                                     [this](engine::Text* t) { countText = t; });
}

void ViewObserver_RewardVideo::OnCloned(const engine::CloneMap& map) {
    bar = map.Remap(bar);
    countText = map.Remap(countText);
}

// Measures the full bar and its left edge, taking the position as the bar's centre: width 200 at x
// 0 gives a left edge of -100.
void ViewObserver_RewardVideo::Awake() {
    if (engine::GameObject* fill = bar.get()) {
        barWidth_ = fill->transform()->sizeDelta().x;
        barLeft_ = fill->transform()->localPosition().x - barWidth_ / 2;
    }
}

// The close button and the window's close action share one path, so both finish the session alike.
void ViewObserver_RewardVideo::OnEnable() {
    if (auto* window = gameObject()->GetComponent<MenuViewUtility>()) {
        window->initButton("BUTTON_close", [this] { OnClickClose(); });
        window->SetCloseButtonAction([this] { OnClickClose(); });
    }
}

// A refused call leaves the running playback untouched. Negative seconds become 0, and such a
// video ends at its first Update.
bool ViewObserver_RewardVideo::Play(float seconds, DesktopRewardVideo::Playback playback) {
    if (playing_) return false;
    playback_ = std::move(playback);
    playing_ = true;
    ended_ = false;
    seconds_ = std::max(seconds, 0.0f);
    elapsed_ = 0;
    gameObject()->SetActive(true);
    ShowProgress();
    return true;
}

void ViewObserver_RewardVideo::Update() {
    if (!playing_ || ended_) return;
    // A video plays in real time, whatever speed the game runs at.
    elapsed_ += engine::Time::unscaledDeltaTime();
    // The time is held at the length so the bar cannot overshoot. ended_ is set before the
    // callback, which thus sees watchedToEnd() as true, and it stops later frames from calling it
    // again.
    if (elapsed_ >= seconds_) {
        elapsed_ = seconds_;
        ended_ = true;
        if (playback_.watchedToEnd) playback_.watchedToEnd();
    }
    ShowProgress();
}

// Narrowing a centred bar would shrink it from both sides, so it is moved too: with width 200 and
// left edge -100, half the time gives width 100 at x -50. A length of 0 counts as full, which
// avoids dividing by zero.
void ViewObserver_RewardVideo::ShowProgress() {
    if (engine::GameObject* fill = bar.get()) {
        const float fraction = seconds_ > 0 ? elapsed_ / seconds_ : 1.0f;
        const float width = barWidth_ * fraction;
        engine::Transform* t = fill->transform();
        t->SetSizeDelta({width, t->sizeDelta().y});
        engine::Vector3 at = t->localPosition();
        at.x = barLeft_ + width / 2;
        t->SetLocalPosition(at);
    }
    if (engine::Text* text = countText.get()) {
        // Rounded up, so 14.8 s left reads 15 and the count does not show 0 while the video still
        // runs.
        const int left = static_cast<int>(std::ceil(seconds_ - elapsed_));
        text->SetText(ended_ ? endedText : Utils::ReplaceString(playingText, left));
    }
}

void ViewObserver_RewardVideo::OnClickClose() {
    if (!playing_) return;
    SoundManager::instance().PlaySE(ended_ ? SoundData::SE::BUTTON_OK
                                           : SoundData::SE::BUTTON_CANSEL);
    playing_ = false;
    gameObject()->SetActive(false);
    // The callbacks move to a local and the state is cleared first, so closed may call Play again
    // without its new playback being wiped.
    DesktopRewardVideo::Playback done = std::move(playback_);
    playback_ = {};
    if (done.closed) done.closed();
}
