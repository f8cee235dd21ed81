#pragma once
// The engine's running state: the scenes, the live components, input and the
// per-frame step. The window loop, the headless runner and the tests all
// drive the game through the same Step.
//
// One frame, Step(dt), always runs in this order:
//   1. time     Time advances (deltaTime = dt x timeScale), frameCount + 1;
//               a manually set Clock moves on by dt as well.
//   2. input    queued pointer and key events become this frame's state, and
//               the UI events they cause are sent (press, release, click,
//               enter, exit, begin drag / drag / end drag).
//   3. updates  Start for every component not started yet, then Update, then
//               LateUpdate (layout groups lay out their children here).
//   4. tweens   finished web requests complete, then tweens and delayed
//               calls advance (Tweens::Update).
//   5. destroy  objects passed to Destroy during the frame are destroyed.
//   6. scenes   background loads advance; a scene whose activation is due
//               activates (a single-mode load unloads the previous scenes).
//
// Exactly one Runtime exists at a time; the static engine interfaces
// (SceneManager, Input, GameObject::Find...) reach it through current().

#include <memory>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Component;
class EventSystem;
class GameObject;
class SceneManager;
class WebRequests;

class Runtime {
  public:
    // Sets up an empty, loaded scene so objects can be created at once.
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Destroys every scene and object (OnDisable, OnDestroy run).
    ~Runtime();

    // Throws std::logic_error when no runtime exists.
    static Runtime& current();
    static Runtime* find();

    // One frame of dt seconds; a negative or non-finite dt counts as 0.
    void Step(float dt);
    bool inFrame() const { return inFrame_; }

    SceneManager& scenes() { return *scenes_; }
    EventSystem& events() { return *events_; }
    WebRequests& web() { return *web_; }

    // Used by the lifecycle: the update list of awake components.
    void Register(Component& component);
    void Unregister(Component& component);
    void OnStarted(Component& component);
    // Used by Destroy: destroyed at the end of the frame, or once the
    // running lifecycle callbacks are over.
    void QueueDestroy(Object& object);
    bool defersDestroy() const { return inFrame_ || callbackDepth_ > 0; }
    // Used by Lifecycle::CallbackScope: the last to leave outside a frame
    // destroys what Destroy queued meanwhile.
    void EnterCallbacks() { ++callbackDepth_; }
    void LeaveCallbacks();
    // Sends OnApplicationPause / OnApplicationFocus / OnApplicationQuit to
    // every awake component.
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

  private:
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroyQueue();
    void CompactUpdateList();

    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<WebRequests> web_;
    std::vector<Component*> live_;
    int unstarted_ = 0;
    int callbackDepth_ = 0;
    bool holes_ = false;
    bool inFrame_ = false;
    std::vector<std::pair<Object*, std::shared_ptr<Object::LifeToken>>> destroyQueue_;
    std::vector<std::pair<Object*, std::shared_ptr<Object::LifeToken>>> flushing_;
};

}  // namespace engine
