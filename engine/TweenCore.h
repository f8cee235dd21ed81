#pragma once
// The clock of one tween: delay, duration, loops, the callbacks that mark its
// progress, and the rules that let a tween run on its own or as a part of a
// sequence. Subclasses say what a moment of a loop looks like: a value
// written through a setter (Tweener) or the timeline of a sequence
// (SequenceCore). Game code holds Tween handles, never a TweenCore.

#include <cstdint>
#include <functional>

#include "engine/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop plays from the start again
    Yoyo,         // every other loop plays backwards
    Incremental,  // every loop goes on from where the last one ended
};

class TweenCore {
  public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // --- identity and state
    uint32_t serial() const { return serial_; }
    bool alive() const { return alive_; }
    bool started() const { return started_; }
    bool complete() const { return complete_; }
    bool playing() const { return playing_; }
    TweenCore* parent() const { return parent_; }
    const void* target() const { return target_; }

    // --- settings; the timing ones only apply before the tween starts and
    // while it is not part of a sequence
    bool timingLocked() const { return started_ || parent_ != nullptr; }
    void SetEase(Ease ease, float overshoot);
    void SetLoops(int loops, LoopType type);
    void SetDelay(float seconds);
    void SetRelative(bool on) { relative_ = on; }
    void SetIgnoreTimeScale(bool on) { ignoreTimeScale_ = on; }
    // Also files the tween under its target, so that killing a target's
    // tweens reaches them without a search.
    void SetTarget(const void* target);
    void SetPlaying(bool on) { playing_ = on; }
    void SetOnComplete(std::function<void()> f) { onComplete_ = std::move(f); }
    void SetOnUpdate(std::function<void()> f) { onUpdate_ = std::move(f); }
    void SetOnStepComplete(std::function<void()> f) { onStepComplete_ = std::move(f); }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    LoopType loopType() const { return loopType_; }
    bool relative() const { return relative_; }
    Ease ease() const { return ease_; }
    float overshoot() const { return overshoot_; }

    // One loop, all loops (infinite for endless ones), and delay plus all
    // loops: the time a tween takes up inside a sequence.
    double duration() const { return duration_; }
    double fullDuration() const;
    double span() const { return delay_ + fullDuration(); }

    // --- driving
    // Advances a free-standing tween by dt seconds.
    void Tick(double dt);
    // Shows time t of this tween's span (delay included); a sequence drives
    // its parts this way, in either direction.
    void GotoInParent(double t, bool callbacks);
    // Back to the state before the first moment, without callbacks.
    void Rewind();
    // Plays a finite tween to its end with its callbacks; endless ones stay.
    void Complete();
    // The tween stops for good; with complete, a finite one ends first.
    void Kill(bool complete);
    // Kills the parts of this tween (not this tween) aimed at target.
    virtual void KillPartsOf(const void* target, bool complete) {
        (void)target;
        (void)complete;
    }

    // --- used by the pool and by sequences
    void Adopt(TweenCore* parent) { parent_ = parent; }
    // Makes a fresh tween of duration seconds out of a recycled one.
    void Reset(double duration);
    // Gives this tween (and its parts) back to their pools.
    virtual void Recycle() = 0;

  protected:
    // Reads what the tween starts from (the getter's value), once, when its
    // delay has passed or its sequence first reaches it.
    virtual void Startup() {}
    // Shows local time `to` of loop `loop` (0 to duration). `from` is where
    // that loop was before, or negative when the loop has just begun.
    virtual void Render(int loop, double from, double to, bool callbacks) = 0;
    // A Restart or Incremental loop has just begun (forwards) or is entered
    // from its end (backwards).
    virtual void OnLoopRestart() {}
    virtual void OnLoopReenter() {}
    // Clears what a subclass keeps, before the object is pooled.
    virtual void Clear() {}

    void SetDuration(double seconds) { duration_ = seconds; }
    // Progress through a loop (0 to 1), backwards on the return of a yoyo.
    float Progress(int loop, double local) const;
    float Eased(float progress) const { return EaseEvaluate(ease_, progress, overshoot_); }
    bool isIncremental() const { return loopType_ == LoopType::Incremental; }
    // Runs a callback of the game; an exception it throws is logged.
    static void Invoke(const std::function<void()>& callback);

  private:
    friend class TargetIndex;

    double position() const { return loop_ * duration_ + local_; }
    void EnsureStarted();
    void GotoPosition(double target, bool callbacks);
    void StepForward(int targetLoop, double targetLocal, bool callbacks);
    void StepBackward(int targetLoop, double targetLocal);
    void FinishInstantly(bool callbacks);
    void Fire(const std::function<void()>& callback, bool callbacks) const;

    uint32_t serial_ = 0;
    bool alive_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool playing_ = true;
    bool fresh_ = true;  // the current loop has not been shown yet
    TweenCore* parent_ = nullptr;
    const void* target_ = nullptr;
    // Neighbours among the tweens of the same target (TargetIndex).
    TweenCore* sameTargetPrev_ = nullptr;
    TweenCore* sameTargetNext_ = nullptr;

    Ease ease_ = Ease::OutQuad;
    float overshoot_ = kDefaultOvershoot;
    float delay_ = 0.0f;
    double delayLeft_ = 0.0;
    double duration_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;
    bool ignoreTimeScale_ = false;

    int loop_ = 0;
    double local_ = 0.0;

    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    std::function<void()> onStepComplete_;
};

}  // namespace engine
