#pragma once
// The engine's side of the component lifecycle: waking objects up as they
// become active, putting them to sleep, destroying them and copying them.
// Game code uses GameObject, Component and Object instead.

#include <memory>
#include <vector>

namespace engine {

class CloneMap;
class Component;
class GameObject;
class Runtime;
class Transform;

class Lifecycle {
  public:
    // Lifecycle work in progress. While one is open Destroy waits, since the
    // work may still read what a callback wants gone; the outermost one to
    // close outside a frame destroys it. Open one around several steps that
    // send callbacks in turn.
    class CallbackScope {
      public:
        CallbackScope();
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;

      private:
        Runtime* runtime_;
    };

    // Brings activeInHierarchy of an object and its subtree up to date,
    // sending Awake, OnEnable and OnDisable where it changes.
    static void Refresh(GameObject& object);
    // A component was added to an object or its enabled flag changed.
    static void RefreshComponent(Component& component);

    static void DestroyObjectNow(GameObject& object);
    static void DestroyComponentNow(Component& component);
    // Takes a whole tree down in place (OnDisable, OnDestroy, tweens
    // killed) before its owner frees it: a scene unloading.
    static void TearDownTree(GameObject& top);

    // Hands child to parent (last) without waking it.
    static void Adopt(Transform& parent, std::unique_ptr<GameObject> child);

    // A deep copy of original, detached and asleep.
    static std::unique_ptr<GameObject> Copy(const GameObject& original);

    static void SendStart(Component& c);
    static void SendUpdate(Component& c);
    static void SendLateUpdate(Component& c);
    static void SendPause(Component& c, bool paused);
    static void SendFocus(Component& c, bool focused);
    static void SendQuit(Component& c);
    static void SendChildrenChanged(GameObject& object);

    static bool IsStarted(const Component& c);
    static bool IsDestroying(const GameObject& object);

  private:
    static bool ParentActive(const GameObject& object);
    static void Wake(Component& c);
    static void Enable(Component& c);
    static void Disable(Component& c);
    static void CollectTree(GameObject& top, std::vector<GameObject*>& out);
    static void TearDown(std::vector<GameObject*>& objects);
    static std::unique_ptr<GameObject> CopyTree(const GameObject& original, CloneMap& map);
};

}  // namespace engine
