#pragma once
// What the frame asks of the layers built on it. The frame cannot see the
// roster, the windows or the outings, so each question is a slot that the
// layer knowing the answer plugs when it registers its components; an empty
// slot answers as a scene without that layer would.

#include <functional>
#include <optional>
#include <utility>

template <class Signature>
class Slot;

template <class R, class... Args>
class Slot<R(Args...)> {
  public:
    using Function = std::function<R(Args...)>;

    explicit Slot(Function fallback) : fallback_(std::move(fallback)) {}

    // Returns what was plugged before (empty when nothing was).
    Function Plug(Function answer) { return std::exchange(answer_, std::move(answer)); }
    void Unplug() { answer_ = nullptr; }
    bool plugged() const { return static_cast<bool>(answer_); }

    R operator()(Args... args) const {
        return answer_ ? answer_(std::forward<Args>(args)...)
                       : fallback_(std::forward<Args>(args)...);
    }

  private:
    Function fallback_;
    Function answer_;
};

// The two kinds of slide banner.
enum class SlideBanner { CHAR = 0, PLACE = 1 };

struct Hooks {
    // The player may tap the scene: no listed window shown, no tutorial, no
    // open window, no unfinished result sequence. A scene without a roster
    // is idle.
    static inline Slot<bool()> sceneIdle{[] { return true; }};
    // A window or popup is counted open.
    static inline Slot<bool()> windowOpen{[] { return false; }};
    // The outing's result sequence has finished (none is showing).
    static inline Slot<bool()> resultEnd{[] { return true; }};
    // The day's clock stands at its end (each frame until the night): the
    // grandchild comes back at once.
    static inline Slot<void()> dayEnded{[] {}};
    // A higher layer holds the night back (results waiting for a tap, a
    // window of the result sequence).
    static inline Slot<bool()> nightHeld{[] { return false; }};
    // The night begins: its screen starts playing.
    static inline Slot<void()> nightStarts{[] {}};
    // A magical clock was used for yesterday and nothing is left to show:
    // the night screen plays the way back. Without one the day stays held.
    static inline Slot<void()> startMagicalClock{[] {}};
    // Queues a slide banner announcing a new character or place.
    static inline Slot<void(SlideBanner, int)> showBanner{[](SlideBanner, int) {}};
    // Seconds until the grandchild is back from his outing; none while he is
    // at home.
    static inline Slot<std::optional<double>()> outingRemainSec{
        []() -> std::optional<double> { return std::nullopt; }};
};
