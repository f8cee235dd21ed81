/*
 * Plays child tweens and callbacks from one list sorted by start time. The adding methods check
 * that the sequence may still change, then Place sorts the part in and extends the duration.
 * During play, Render turns two local times into timeline positions through Timeline and walks the
 * parts forwards or backwards between them, moving children with GotoInParent. Parts must all be
 * added before the timing is locked.
 */
#include "engine/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/TweenPool.h"

namespace engine {
namespace {

// The finite check also turns away NaN and infinity, which would upset the sorting and the
// duration.
bool validTime(double t) {
    return std::isfinite(t) && t >= 0.0;
}

}  // namespace

bool SequenceCore::CanChange() const {
    if (!alive()) return false;
    if (timingLocked()) {
        Debug::LogError("sequence: parts can only be added before it starts or is sequenced");
        return false;
    }
    return true;
}

// The null and alive test comes first because the tests after it read the tween. Only the first
// problem found is logged.
bool SequenceCore::CanAdd(const TweenCore* tween) const {
    if (!CanChange()) return false;
    const char* problem = nullptr;
    if (!tween || !tween->alive()) {
        problem = "the tween is no longer active";
    } else if (tween->parent()) {
        problem = "the tween is in a sequence already";
    } else if (tween->started()) {
        problem = "the tween has started running on its own";
    } else if (tween == this) {
        problem = "a sequence cannot contain itself";
    }
    if (problem) Debug::LogError(std::string("sequence: cannot add a tween: ") + problem);
    return problem == nullptr;
}

void SequenceCore::Place(Part part) {
    // Parts stay in time order; among equal times, in the order added.
    auto at = std::upper_bound(parts_.begin(), parts_.end(), part.start,
                               [](double t, const Part& p) { return t < p.start; });
    // Read before part is moved into the list. The duration only grows: in a sequence of 5
    // seconds, a part at 1 with a span of 2 changes nothing, while one at 4 makes it 6.
    const double end = part.start + (part.tween ? part.tween->span() : 0.0);
    parts_.insert(at, std::move(part));
    SetDuration(std::max(duration(), end));
}

bool SequenceCore::Insert(double at, TweenCore* tween) {
    if (!CanAdd(tween)) return false;
    if (!validTime(at)) {
        Debug::LogError("sequence: a part's time must be a number of seconds, 0 or more");
        return false;
    }
    // An infinite span would make the whole sequence endless, so the loops are cut to one before
    // Place reads the span.
    if (std::isinf(tween->span())) {
        Debug::LogWarning("sequence: an endless tween plays once inside a sequence");
        tween->SetLoops(1, tween->loopType());
    }
    tween->Adopt(this);
    lastStart_ = at;
    Place({at, tween, nullptr});
    return true;
}

// The duration includes empty time: after a tween of 2 seconds and an interval of 1, the next
// tween starts at 3.
bool SequenceCore::Append(TweenCore* tween) {
    return Insert(duration(), tween);
}

// lastStart_ is set by tweens only, so a callback added in between does not change where the
// joined tween starts.
bool SequenceCore::Join(TweenCore* tween) {
    return Insert(lastStart_, tween);
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange() || !validTime(seconds)) return false;
    SetDuration(duration() + seconds);
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanChange() || !validTime(seconds)) return false;
    // Shifting every part by the same amount keeps the list sorted, and lastStart_ moves along so
    // that a later Join still lines up.
    for (Part& part : parts_) part.start += seconds;
    lastStart_ += seconds;
    SetDuration(duration() + seconds);
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration(), std::move(callback));
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChange()) return false;
    if (!validTime(at)) {
        Debug::LogError("sequence: a callback's time must be a number of seconds, 0 or more");
        return false;
    }
    Place({at, nullptr, std::move(callback)});
    return true;
}

double SequenceCore::Timeline(int loop, double local) const {
    // A position before 0 lets a callback placed at exactly 0 fire on the first step, since
    // PlayForwards needs its start to lie after a.
    if (local < 0.0) return -1.0;
    const double d = duration();
    // Odd yoyo loops run mirrored: with a duration of 4, local time 1 becomes 3.
    if (loopType() == LoopType::Yoyo && loop % 2 == 1) local = d - local;
    // Kept in double and exact at both ends, so a part ending with the
    // sequence's loop is reached exactly.
    if (d <= 0.0 || local <= 0.0) return 0.0;
    if (local >= d) return d;
    if (ease() == Ease::Linear) return local;
    return EaseEvaluate(ease(), static_cast<float>(local / d), overshoot()) * d;
}

void SequenceCore::Render(int loop, double from, double to, bool callbacks) {
    const double a = Timeline(loop, from);
    const double b = Timeline(loop, to);
    // The direction comes from the mapped times, because a yoyo loop or an ease that dips can run
    // backwards while local time moves on.
    if (b >= a) {
        PlayForwards(a, b, callbacks);
    } else {
        PlayBackwards(a, b, callbacks);
    }
}

void SequenceCore::PlayForwards(double a, double b, bool callbacks) {
    // By index: a callback may add nothing here (the sequence runs), but it
    // may kill the sequence, which then stops at once.
    for (size_t i = 0; i < parts_.size() && alive(); ++i) {
        const Part& part = parts_[i];
        // The parts are sorted, so no later one can have started either.
        if (part.start > b) break;
        if (!part.tween) {
            // Fires for starts after a and up to b. The next step begins at this b, so the same
            // callback does not fire twice.
            if (part.start > a && callbacks && part.callback) Invoke(part.callback);
        } else if (part.start + part.tween->span() >= a) {
            // A tween that ended between a and b still gets this call, so a long frame does not
            // leave it short of its end.
            part.tween->GotoInParent(b - part.start, callbacks);
        }
    }
}

// Walks from the last part to the first, so where tweens share a value the earlier one writes
// last, as it should when time runs back.
void SequenceCore::PlayBackwards(double a, double b, bool callbacks) {
    for (size_t i = parts_.size(); i-- > 0 && alive();) {
        const Part& part = parts_[i];
        if (part.start > a) continue;
        if (!part.tween) {
            // The mirror of the forward rule, with b included and a left out: going from 3 to 1, a
            // callback at 1 fires and one at 3 does not.
            if (part.start >= b && part.start < a && callbacks && part.callback) {
                Invoke(part.callback);
            }
        } else if (part.start + part.tween->span() >= b) {
            // When b lies before the part's start, the tween is taken to its own beginning and not
            // to a negative time.
            part.tween->GotoInParent(std::max(b - part.start, 0.0), callbacks);
        }
    }
}

// Rewinds in reverse order, so the earliest tween on a shared value has the last word.
void SequenceCore::OnLoopRestart() {
    for (size_t i = parts_.size(); i-- > 0;) {
        if (parts_[i].tween) parts_[i].tween->Rewind();
    }
}

// Puts each tween at its end without callbacks, in forward order so that the latest one on a
// shared value wins.
void SequenceCore::OnLoopReenter() {
    for (const Part& part : parts_) {
        if (part.tween) part.tween->GotoInParent(part.tween->span(), false);
    }
}

// Tweens with another target are searched in turn, which reaches those in nested sequences. A
// killed tween keeps its place in parts_, so the other parts' times do not shift.
void SequenceCore::KillPartsOf(const void* target, bool complete) {
    for (const Part& part : parts_) {
        TweenCore* tween = part.tween;
        if (!tween || !tween->alive()) continue;
        if (tween->target() == target) {
            if (complete) tween->GotoInParent(tween->span(), true);
            tween->Kill(false);
        } else {
            tween->KillPartsOf(target, complete);
        }
    }
}

// Hands the children back before dropping the pointers to them, and resets lastStart_ so that a
// reused core begins at 0.
void SequenceCore::Clear() {
    for (const Part& part : parts_) {
        if (part.tween) part.tween->Recycle();
    }
    parts_.clear();
    lastStart_ = 0.0;
}

void SequenceCore::Recycle() {
    TweenPool<SequenceCore>::Give(this);
}

}  // namespace engine
