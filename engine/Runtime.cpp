/*
 * Runs the game frame by frame and keeps the list of live components that the update and broadcast
 * passes walk. Components enter and leave live_ through Register and Unregister; a leaving one
 * turns its slot to null, so running passes keep valid indices, and Step closes the gaps at its
 * end. Destroy requests gather in destroyQueue_ and are flushed by Step, or outside a frame by the
 * last LeaveCallbacks.
 */
#include "engine/Runtime.h"

#include <cmath>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Lifecycle.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/WebRequests.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;

}  // namespace

Runtime::Runtime() {
    if (g_current) throw std::logic_error("only one engine Runtime may exist at a time");
    // Set before the subsystems are built, so current() already works in their constructors.
    g_current = this;
    Time::Reset();
    Input::Reset();
    Application::Reset();
    events_ = std::make_unique<EventSystem>();
    web_ = std::make_unique<WebRequests>();
    scenes_ = std::make_unique<SceneManager>();
}

Runtime::~Runtime() {
    inFrame_ = false;
    // Runs while scenes_ still points to the manager, so OnDisable and OnDestroy can reach it;
    // reset() clears the pointer before the destructor starts.
    scenes_->Shutdown();
    scenes_.reset();
    web_.reset();
    events_.reset();
    g_current = nullptr;
}

Runtime& Runtime::current() {
    if (!g_current) throw std::logic_error("no engine Runtime exists");
    return *g_current;
}

Runtime* Runtime::find() {
    return g_current;
}

void Runtime::Step(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    inFrame_ = true;

    Time::BeginFrame(dt);
    Clock::OnFrame(Time::unscaledDeltaTime());

    Input::BeginFrame();
    events_->Process();

    RunStarts();
    RunUpdates();
    RunLateUpdates();

    web_->Pump();
    Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime());

    FlushDestroyQueue();
    scenes_->ProcessLoads();
    // Objects a newly activated scene destroys while waking (duplicates of
    // surviving managers) go before they ever update.
    FlushDestroyQueue();
    CompactUpdateList();
    inFrame_ = false;
}

// The count is taken first, so components registered by a Start callback are left for a later
// pass; the loop goes by index because such a push can reallocate live_. unstarted_ also counts
// inactive components, and while one remains the scan is repeated each frame.
void Runtime::RunStarts() {
    if (unstarted_ == 0) return;
    const size_t count = live_.size();
    for (size_t i = 0; i < count && unstarted_ > 0; ++i) {
        Component* c = live_[i];
        if (c && !Lifecycle::IsStarted(*c) && c->isActiveAndEnabled()) Lifecycle::SendStart(*c);
    }
}

void Runtime::RunUpdates() {
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) Lifecycle::SendUpdate(*c);
    }
}

void Runtime::RunLateUpdates() {
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) Lifecycle::SendLateUpdate(*c);
    }
}

void Runtime::Register(Component& component) {
    component.slot_ = static_cast<int>(live_.size());
    live_.push_back(&component);
    if (!component.started_) ++unstarted_;
}

// A second call does nothing, since slot_ is then -1.
void Runtime::Unregister(Component& component) {
    int slot = component.slot_;
    if (slot < 0 || slot >= static_cast<int>(live_.size()) || live_[slot] != &component) return;
    live_[slot] = nullptr;
    holes_ = true;
    component.slot_ = -1;
    if (!component.started_) --unstarted_;
}

void Runtime::OnStarted(Component& component) {
    if (component.slot_ >= 0) --unstarted_;
}

// Packs in place and keeps the order: A, null, B becomes A in slot 0 and B in slot 1, size 2.
// Writing while reading works because kept never passes the read position.
void Runtime::CompactUpdateList() {
    if (!holes_) return;
    size_t kept = 0;
    for (Component* c : live_) {
        if (!c) continue;
        c->slot_ = static_cast<int>(kept);
        live_[kept++] = c;
    }
    live_.resize(kept);
    holes_ = false;
}

// The shared token outlives the object, so the flush can tell whether the raw pointer may still be
// used, for instance when the object was destroyed earlier by another route.
void Runtime::QueueDestroy(Object& object) {
    destroyQueue_.emplace_back(&object, object.lifeToken());
}

void Runtime::LeaveCallbacks() {
    if (--callbackDepth_ == 0 && !inFrame_) FlushDestroyQueue();
}

void Runtime::FlushDestroyQueue() {
    // Destruction may destroy more (OnDestroy callbacks); those wait for the
    // next round rather than flushing inside this one. Run until empty.
    ++callbackDepth_;
    // flushing_ is empty at each swap, and new requests land in destroyQueue_ without disturbing
    // the loop over flushing_.
    while (!destroyQueue_.empty()) {
        flushing_.swap(destroyQueue_);
        for (auto& [object, token] : flushing_) {
            if (token->alive) Object::DestroyImmediate(object);
        }
        flushing_.clear();
    }
    --callbackDepth_;
}

void Runtime::BroadcastPause(bool paused) {
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = live_[i]; c && c->isActiveAndEnabled()) Lifecycle::SendPause(*c, paused);
    }
}

void Runtime::BroadcastFocus(bool focused) {
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = live_[i]; c && c->isActiveAndEnabled()) {
            Lifecycle::SendFocus(*c, focused);
        }
    }
}

void Runtime::BroadcastQuit() {
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = live_[i]; c && c->isActiveAndEnabled()) Lifecycle::SendQuit(*c);
    }
}

}  // namespace engine
