#pragma once
// A timeline of tweens and callbacks that plays as one tween: each part has
// a start time; the sequence lasts until its last part ends. Parts are owned
// by the sequence from the moment they are added.

#include <functional>
#include <vector>

#include "engine/TweenCore.h"

namespace engine {

class SequenceCore : public TweenCore {
  public:
    // Each returns false (and logs why) when the part cannot be added: the
    // sequence already runs, or the tween is dead, running, in a sequence
    // already, or would contain this sequence.
    bool Append(TweenCore* tween);
    bool Join(TweenCore* tween);
    bool Insert(double at, TweenCore* tween);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(double at, std::function<void()> callback);

    void KillPartsOf(const void* target, bool complete) override;
    void Recycle() override;

  protected:
    void Render(int loop, double from, double to, bool callbacks) override;
    void OnLoopRestart() override;
    void OnLoopReenter() override;
    void Clear() override;

  private:
    struct Part {
        double start;
        TweenCore* tween;  // null for a callback
        std::function<void()> callback;
    };

    bool CanAdd(const TweenCore* tween) const;
    bool CanChange() const;
    void Place(Part part);
    // Moves the timeline from a to b; a < 0 means the loop has just begun.
    void PlayForwards(double a, double b, bool callbacks);
    void PlayBackwards(double a, double b, bool callbacks);
    double Timeline(int loop, double local) const;

    std::vector<Part> parts_;
    double lastStart_ = 0.0;  // where Join puts its tween
};

}  // namespace engine
