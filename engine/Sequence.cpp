/*
 * Passes the building calls of a sequence handle on to the SequenceCore behind it. Each call
 * fetches the core through sequence(); when there is none, a warning is logged and the call does
 * nothing. The handle is returned either way, so a chain of calls runs on and does not show
 * whether a part was accepted.
 */
#include "engine/Sequence.h"

#include "engine/Debug.h"
#include "engine/SequenceCore.h"

namespace engine {

Sequence::Sequence(SequenceCore* core) : Tween(core) {}

SequenceCore* Sequence::sequence() const {
    // Only Tweens::NewSequence makes Sequence handles, always on a SequenceCore.
    SequenceCore* s = static_cast<SequenceCore*>(core());
    if (!s) Debug::LogWarning("sequence: the sequence is no longer active");
    return s;
}

Sequence& Sequence::Append(const Tween& tween) {
    // The tween's core may be null here; SequenceCore checks for that and logs it.
    if (SequenceCore* s = sequence()) s->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* s = sequence()) s->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (SequenceCore* s = sequence()) s->Insert(at, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = sequence()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* s = sequence()) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The callback is only moved when a core is there to take it.
    if (SequenceCore* s = sequence()) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (SequenceCore* s = sequence()) s->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
