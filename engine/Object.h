#pragma once
// The base of everything that lives in a scene (game objects and their
// components): its life token and the engine-wide operations that create,
// copy and destroy objects.
//
// Ownership: a scene owns its top-level objects, an object owns its children
// and its components, all through unique_ptr. Code that keeps a pointer to
// an object across frames should keep a Ref<T> (engine/Ref.h), which reads as
// null once the object is gone.

#include <memory>

namespace engine {

class GameObject;
class Transform;
struct Vector3;

class Object {
  public:
    // Shared with every Ref to this object; cleared when the object dies.
    struct LifeToken {
        bool alive = true;
    };

    Object();
    // A copy is a new object with its own life.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

    // Destroys a GameObject (with its children) or a component at the end of
    // the current frame. Outside a frame it is at once, unless a lifecycle
    // callback (Awake, OnDisable...) is running: then it is as soon as the
    // wake-up or tear-down that sent it is over. Null, already destroyed or
    // twice-destroyed objects are ignored.
    static void Destroy(Object* object);
    // Destroys at once. Prefer Destroy while updates are running.
    static void DestroyImmediate(Object* object);

    // Deep copy of an object with its children and components. The copy is
    // placed under parent (keeping its local position) or at the top of the
    // active scene, and wakes up there if active.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, Vector3 position,
                                   Transform* parent = nullptr);

    // Moves a top-level object (or the top of the given one) to the scene
    // that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

  private:
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
