#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/JumpTweener.h"
#include "engine/PathTweener.h"
#include "engine/PunchTweener.h"
#include "engine/SequenceCore.h"
#include "engine/TargetIndex.h"

namespace engine {
namespace {

struct Registry {
    // Every tween that runs on its own, plus tweens put into a sequence
    // since the last compaction (they are skipped, then dropped).
    std::vector<TweenCore*> active;
    std::vector<TweenCore*> finished;
    int updating = 0;
};

Registry& registry() {
    // Never torn down, like the pools the tweens come from.
    static Registry* r = new Registry;
    return *r;
}

float usableDt(float dt) {
    return std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
}

// Drops parts of sequences and dead tweens from the list, then pools the
// dead ones (a dead sequence pools its parts with it, which is why every
// part leaves the list first).
void compact(Registry& r) {
    if (r.updating > 0) return;
    r.finished.clear();
    std::erase_if(r.active, [&](TweenCore* tween) {
        if (tween->parent()) return true;
        if (tween->alive()) return false;
        r.finished.push_back(tween);
        return true;
    });
    for (TweenCore* tween : r.finished) tween->Recycle();
    r.finished.clear();
}

}  // namespace

Tween Tweens::Register(TweenCore* tween) {
    registry().active.push_back(tween);
    return Tween(tween);
}

void Tweens::Update(float scaledDt, float unscaledDt) {
    Registry& r = registry();
    compact(r);
    const double scaled = usableDt(scaledDt);
    const double unscaled = usableDt(unscaledDt);
    ++r.updating;
    // Tweens made by callbacks during this loop wait for the next frame.
    const size_t count = r.active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = r.active[i];
        if (!tween->alive() || tween->parent()) continue;
        tween->Tick(tween->ignoreTimeScale() ? unscaled : scaled);
        if (tween->alive() && tween->complete()) tween->Kill(false);
    }
    --r.updating;
    compact(r);
}

void Tweens::KillTarget(const void* target, bool complete) {
    if (!target) return;
    std::vector<TweenCore*> aimed;
    TargetIndex::Collect(target, aimed);
    if (aimed.empty()) return;
    // Each aimed tween counts through the outermost sequence it belongs to,
    // once: that one dies when it is aimed at target itself, else it loses
    // the parts that are. The dead are pooled at the next compaction, so a
    // destroyed object costs what it had running, not what everything has.
    std::vector<TweenCore*> tops;
    tops.reserve(aimed.size());
    for (TweenCore* tween : aimed) {
        TweenCore* top = tween;
        while (top->parent()) top = top->parent();
        if (std::find(tops.begin(), tops.end(), top) == tops.end()) tops.push_back(top);
    }
    Registry& r = registry();
    ++r.updating;
    for (TweenCore* top : tops) {
        if (!top->alive()) continue;
        if (top->target() == target) {
            top->Kill(complete);
        } else {
            top->KillPartsOf(target, complete);
        }
    }
    --r.updating;
}

void Tweens::KillAll(bool complete) {
    Registry& r = registry();
    ++r.updating;
    const size_t count = r.active.size();
    for (size_t i = 0; i < count; ++i) {
        if (!r.active[i]->parent()) r.active[i]->Kill(complete);
    }
    --r.updating;
    compact(r);
}

int Tweens::ActiveCount() {
    const auto& active = registry().active;
    return static_cast<int>(std::count_if(active.begin(), active.end(),
                                          [](TweenCore* t) { return t->alive() && !t->parent(); }));
}

Tween Tweens::Rotate(Vector3Getter getter, Vector3Setter setter, Vector3 end, float duration,
                     RotateMode mode) {
    auto* tween = TweenPool<RotateTweener>::Take(duration);
    tween->SetupRotate(std::move(getter), std::move(setter), end, mode);
    return Register(tween);
}

Tween Tweens::Punch(Vector3Getter getter, Vector3Setter setter, Vector3 punch, float duration,
                    int vibrato, float elasticity) {
    auto* tween = TweenPool<PunchTweener>::Take(duration);
    tween->SetupPunch(std::move(getter), std::move(setter), punch, vibrato, elasticity);
    return Register(tween);
}

Tween Tweens::Jump(Vector3Getter getter, Vector3Setter setter, Vector3 end, float power, int jumps,
                   float duration) {
    auto* tween = TweenPool<JumpTweener>::Take(duration);
    tween->SetupJump(std::move(getter), std::move(setter), end, power, jumps);
    return Register(tween);
}

Tween Tweens::Path(Vector3Getter getter, Vector3Setter setter,
                   const std::vector<Vector3>& waypoints, float duration, int resolution) {
    auto* tween = TweenPool<PathTweener>::Take(duration);
    tween->SetupPath(std::move(getter), std::move(setter), waypoints, resolution);
    return Register(tween);
}

Sequence Tweens::NewSequence() {
    auto* sequence = TweenPool<SequenceCore>::Take(0.0);
    sequence->SetEase(Ease::Linear, kDefaultOvershoot);
    Register(sequence);
    return Sequence(sequence);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    Sequence call = NewSequence();
    call.AppendInterval(delay).AppendCallback(std::move(callback));
    call.SetUpdate(ignoreTimeScale);
    return call;
}

}  // namespace engine
