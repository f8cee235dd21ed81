/*
 * Forwards each call on a handle to its TweenCore, but only after core() has confirmed that the
 * handle still refers to the same living tween. Setters return the handle itself even when they
 * did nothing, so a chain never breaks on a finished tween.
 */
#include "engine/Tween.h"

namespace engine {

TweenCore* Tween::core() const {
    // TweenCore::Reset raises the serial, so a handle made before the reuse no longer matches. The
    // check reads the core itself, which means its memory must stay valid as long as handles to it
    // are used.
    return core_ && core_->serial() == serial_ && core_->alive() ? core_ : nullptr;
}

bool Tween::IsPlaying() const {
    TweenCore* c = core();
    return c && c->playing() && !c->complete();
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (TweenCore* c = core()) c->SetEase(ease, overshoot);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenCore* c = core()) c->SetLoops(loops, type);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* c = core()) c->SetDelay(seconds);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenCore* c = core()) c->SetRelative(relative);
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (TweenCore* c = core()) c->SetIgnoreTimeScale(ignoreTimeScale);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (TweenCore* c = core()) c->SetTarget(target);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenCore* c = core()) c->SetOnComplete(std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenCore* c = core()) c->SetOnUpdate(std::move(callback));
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (TweenCore* c = core()) c->SetOnStepComplete(std::move(callback));
    return *this;
}

void Tween::Pause() {
    if (TweenCore* c = core()) c->SetPlaying(false);
}

void Tween::Play() {
    if (TweenCore* c = core()) c->SetPlaying(true);
}

void Tween::Complete() {
    TweenCore* c = core();
    if (!c) return;
    c->Complete();
    // An endless tween, or an unfinished part of a sequence, refuses to complete and stays alive.
    // A finished part is left alive as well, since its sequence may still rewind it.
    if (c->complete() && !c->parent()) c->Kill(false);
}

void Tween::Kill(bool complete) {
    if (TweenCore* c = core()) c->Kill(complete);
}

}  // namespace engine
