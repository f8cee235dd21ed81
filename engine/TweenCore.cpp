/*
 * Advances one tween through delay, loops and completion, with its position held as a loop number
 * and a local time within that loop. Tick drives a tween that stands alone and GotoInParent one
 * inside a sequence; both lead to GotoPosition, which walks there in steps and calls Render for
 * each. Callbacks may kill the tween on the way, so alive_ is tested again between steps. Reset
 * must prepare the object before each use.
 */
#include "engine/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/Debug.h"
#include "engine/TargetIndex.h"

namespace engine {

void TweenCore::Reset(double duration) {
    Clear();
    // Cuts off handles from the previous use, which compare this number with their own.
    ++serial_;
    alive_ = true;
    started_ = false;
    complete_ = false;
    playing_ = true;
    fresh_ = true;
    parent_ = nullptr;
    SetTarget(nullptr);
    ease_ = Ease::OutQuad;
    overshoot_ = kDefaultOvershoot;
    delay_ = 0.0f;
    delayLeft_ = 0.0;
    // NaN, infinite and negative durations become 0, and such a tween finishes in a single step.
    duration_ = std::isfinite(duration) && duration > 0.0 ? duration : 0.0;
    loops_ = 1;
    loopType_ = LoopType::Restart;
    relative_ = false;
    ignoreTimeScale_ = false;
    loop_ = 0;
    local_ = 0.0;
    onComplete_ = nullptr;
    onUpdate_ = nullptr;
    onStepComplete_ = nullptr;
}

void TweenCore::SetTarget(const void* target) {
    // Unlinking happens while target_ still holds the old value, and linking once it holds the new
    // one.
    if (target == target_) return;
    TargetIndex::Unlink(this);
    target_ = target;
    TargetIndex::Link(this);
}

void TweenCore::SetEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (timingLocked()) {
        Debug::LogWarning("tween: loops can only be set before the tween starts or is sequenced");
        return;
    }
    // 0 plays once, like 1; any negative count loops without end.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void TweenCore::SetDelay(float seconds) {
    if (timingLocked()) {
        Debug::LogWarning("tween: a delay can only be set before the tween starts or is sequenced");
        return;
    }
    delay_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    delayLeft_ = delay_;
}

double TweenCore::fullDuration() const {
    // An endless loop of nothing would spin forever in one frame: it plays once.
    if (loops_ < 0 && duration_ > 0.0) return std::numeric_limits<double>::infinity();
    return duration_ * (loops_ < 0 ? 1 : loops_);
}

float TweenCore::Progress(int loop, double local) const {
    // Without a length there is nothing to divide by, so the progress is 0 before completion and 1
    // after it.
    float p = duration_ > 0.0 ? static_cast<float>(local / duration_) : (complete_ ? 1.0f : 0.0f);
    p = std::clamp(p, 0.0f, 1.0f);
    // Odd loops of a yoyo run backwards: a quarter of the way through loop 1 gives 0.75.
    return loopType_ == LoopType::Yoyo && loop % 2 == 1 ? 1.0f - p : p;
}

void TweenCore::EnsureStarted() {
    if (started_) return;
    started_ = true;
    Startup();
}

void TweenCore::Tick(double dt) {
    // Parts of a sequence are skipped, as their parent moves them through GotoInParent; ticking
    // them as well would advance them twice.
    if (!alive_ || !playing_ || complete_ || parent_) return;
    if (delayLeft_ > 0.0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0) return;
        // Time beyond the delay is not lost: with 0.1 left and a dt of 0.25, the tween runs for
        // 0.15 in this frame.
        dt = -delayLeft_;
        delayLeft_ = 0.0;
    }
    EnsureStarted();
    GotoPosition(position() + dt, true);
}

void TweenCore::GotoInParent(double t, bool callbacks) {
    if (!alive_) return;
    if (t < delay_) {
        // The sequence has gone back into this part's delay, so a started tween returns to its
        // start. One that has not started is left alone, which keeps Startup for when it really
        // begins.
        if (started_) GotoPosition(0.0, callbacks);
        return;
    }
    EnsureStarted();
    GotoPosition(t - delay_, callbacks);
}

void TweenCore::GotoPosition(double target, bool callbacks) {
    // Must return before the divisions by duration_ below.
    if (duration_ <= 0.0) {
        if (!complete_) FinishInstantly(callbacks);
        return;
    }
    target = std::clamp(target, 0.0, fullDuration());
    const int lastLoop = loops_ < 0 ? std::numeric_limits<int>::max() : loops_ - 1;
    // Positions are compared as (loop, local time) so that rounding can never
    // stall a loop. Going forwards, a loop boundary is the end of the earlier
    // loop; going backwards, the start of the later one.
    const bool forwards = target > position();
    // With duration 2 and three loops, target 4 reached forwards is loop 1 at local time 2;
    // reached backwards from 5 it is loop 2 at local time 0.
    double loop = forwards ? std::ceil(target / duration_) - 1.0 : std::floor(target / duration_);
    const int targetLoop = static_cast<int>(std::clamp(loop, 0.0, static_cast<double>(lastLoop)));
    const double targetLocal = std::clamp(target - targetLoop * duration_, 0.0, duration_);

    const int loopBefore = loop_;
    const double localBefore = local_;
    auto before = [&] {
        return loop_ < targetLoop || (loop_ == targetLoop && local_ < targetLocal);
    };
    auto after = [&] {
        return loop_ > targetLoop || (loop_ == targetLoop && local_ > targetLocal);
    };
    while (alive_ && !complete_ && before()) StepForward(targetLoop, targetLocal, callbacks);
    while (alive_ && after()) StepBackward(targetLoop, targetLocal);
    // Without any movement no callback runs, so going to the same position twice is silent.
    if (!alive_ || (loop_ == loopBefore && local_ == localBefore)) return;
    Fire(onUpdate_, callbacks);
    if (complete_ && forwards) Fire(onComplete_, callbacks);
}

// Covers at most the rest of one loop, so a long frame that spans several loops renders the end of
// each and fires its step callback.
void TweenCore::StepForward(int targetLoop, double targetLocal, bool callbacks) {
    // A finished loop rests at its end, and the next one opens only when time moves on. A yoyo
    // turns round at the value it has reached, so it needs no restart.
    if (local_ >= duration_) {
        ++loop_;
        local_ = 0.0;
        if (loopType_ != LoopType::Yoyo) {
            fresh_ = true;
            OnLoopRestart();
        }
    }
    const double to = loop_ < targetLoop ? duration_ : targetLocal;
    // Starting from -1 puts time 0 itself inside the stretch on the first step, where 0 would make
    // it look already passed.
    Render(loop_, fresh_ ? -1.0 : local_, to, callbacks);
    fresh_ = false;
    local_ = to;
    if (local_ < duration_) return;
    // With three loops the end of loop 2 completes the tween. The flag is set before the callback,
    // which thus sees the finished state.
    if (loops_ >= 0 && loop_ + 1 >= loops_) complete_ = true;
    Fire(onStepComplete_, callbacks);
}

void TweenCore::StepBackward(int targetLoop, double targetLocal) {
    // The mirror of the forward case: at the start of a loop, step to the end of the one before.
    if (local_ <= 0.0) {
        --loop_;
        local_ = duration_;
        if (loopType_ != LoopType::Yoyo) OnLoopReenter();
    }
    const double to = loop_ > targetLoop ? 0.0 : targetLocal;
    complete_ = false;
    // Going back is only ever a sequence rewinding its parts: no callbacks.
    Render(loop_, local_, to, false);
    local_ = to;
}

void TweenCore::FinishInstantly(bool callbacks) {
    // Set before Render, because Progress depends on it for a tween without length.
    complete_ = true;
    Render(0, fresh_ ? -1.0 : 0.0, 0.0, callbacks);
    fresh_ = false;
    Fire(onUpdate_, callbacks);
    Fire(onStepComplete_, callbacks);
    Fire(onComplete_, callbacks);
}

// Goes back without callbacks and makes the tween fresh again. The started_ flag stays set, so
// Startup does not run a second time.
void TweenCore::Rewind() {
    if (!started_ || !alive_) return;
    if (duration_ > 0.0) {
        GotoPosition(0.0, false);
    } else if (complete_) {
        // Cleared before Render so that Progress gives 0 and the start is shown.
        complete_ = false;
        Render(0, 0.0, 0.0, false);
    }
    loop_ = 0;
    local_ = 0.0;
    fresh_ = true;
    complete_ = false;
}

void TweenCore::Complete() {
    if (!alive_ || complete_) return;
    if (parent_) {
        Debug::LogWarning("tween: a part of a sequence completes with its sequence");
        return;
    }
    // An endless tween has no end to jump to.
    if (std::isinf(fullDuration())) return;
    // Drops any remaining delay. The tween may not have begun yet, so it has to be started before
    // the jump.
    delayLeft_ = 0.0;
    EnsureStarted();
    GotoPosition(fullDuration(), true);
}

void TweenCore::Kill(bool complete) {
    if (!alive_) return;
    // A part of a sequence is killed where it stands. Calling this from onComplete does not repeat
    // the completion, since complete_ is already set.
    if (complete && !parent_) Complete();
    alive_ = false;
}

void TweenCore::Fire(const std::function<void()>& callback, bool callbacks) const {
    // The test of alive_ means that a callback which kills the tween also silences those due after
    // it.
    if (callbacks && alive_ && callback) Invoke(callback);
}

void TweenCore::Invoke(const std::function<void()>& callback) {
    // A failing callback is the game's fault in one step; the frame goes on.
    try {
        callback();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("tween callback failed: ") + e.what());
    }
}

}  // namespace engine
