#pragma once
// A reward-video network as the game sees it: load a video, show it, and
// hear back that it loaded or failed, opened, started, rewarded the player
// and closed. The callbacks run on the main thread.

#include <functional>
#include <string>

class RewardVideoProvider {
  public:
    struct Listener {
        std::function<void()> loaded;
        std::function<void(const std::string& reason)> failedToLoad;
        std::function<void()> opened;
        std::function<void()> started;
        std::function<void()> rewarded;
        std::function<void()> closed;
        std::function<void()> leftApplication;
    };

    virtual ~RewardVideoProvider() = default;
    virtual void SetListener(Listener listener) = 0;
    virtual void LoadAd(const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Nothing happens when no video is loaded.
    virtual void Show() = 0;
    // The frame's seconds.
    virtual void Tick(float seconds) = 0;
};
