#pragma once
// A handle on a running tween, a sequence or a delayed call. Handles are
// cheap to copy and safe to keep: once the tween has finished or been
// killed, every call on its handles does nothing (IsActive() turns false),
// even after its memory has been reused for another tween.
//
// Settings chain: Tweens::To(...).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo).
// Timing settings (loops, delay, relative) apply only before the tween first
// runs and before it is put into a sequence; set them first.

#include <cstdint>
#include <functional>

#include "engine/Ease.h"
#include "engine/TweenCore.h"

namespace engine {

class Tween {
  public:
    Tween() = default;
    explicit Tween(TweenCore* core) : core_(core), serial_(core ? core->serial() : 0) {}

    // Not killed and not finished (a part of a running sequence counts).
    bool IsActive() const { return core() != nullptr; }
    // Active and not paused.
    bool IsPlaying() const;

    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // loops: how many times it plays; -1 without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // With true the tween runs in real time, whatever the time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The object whose destruction (or Tweens::KillTarget) kills this tween.
    Tween& SetTarget(const void* target);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    // At the end of every loop.
    Tween& OnStepComplete(std::function<void()> callback);

    void Pause();
    void Play();
    // Jumps a finite tween to its end, runs its callbacks and kills it.
    void Complete();
    // Stops it for good; with complete, a finite tween jumps to its end first.
    void Kill(bool complete = false);

    // The tween itself, or null once it is gone.
    TweenCore* core() const;

  private:
    TweenCore* core_ = nullptr;
    uint32_t serial_ = 0;
};

}  // namespace engine

// The registry (Tweens::To, Tweens::Update, ...) comes with every tween.
#include "engine/Tweens.h"
