#pragma once
// A piece of behaviour or state attached to a GameObject.
//
// Lifecycle, per component:
//   Awake      once, when its object is first active in a loaded scene (at
//              once if the object already is when the component is added);
//   OnEnable   each time it becomes active and enabled (right after Awake);
//   Start      once, before its first Update;
//   Update / LateUpdate   every frame while active and enabled;
//   OnDisable  each time it stops being active and enabled (also before
//              destruction);
//   OnDestroy  when it is destroyed, if it was ever awake.
// The frame order across all components is documented in engine/Runtime.h.
//
// Every concrete component can copy itself (Clone) so Instantiate can deep
// copy a subtree; derive from Cloneable<Self, Base> (engine/Cloneable.h) to
// get Clone from the copy constructor.

#include <memory>
#include <string>
#include <utility>

#include "engine/Object.h"

namespace engine {

class CloneMap;
class ComponentReader;
class GameObject;
class Transform;

class Component : public Object {
  public:
    Component() = default;
    // A copy belongs to no object yet and has not woken up.
    Component(const Component& other);
    ~Component() override;

    // A const component hands out its object and transform as const.
    GameObject* gameObject() { return gameObject_; }
    const GameObject* gameObject() const { return gameObject_; }
    Transform* transform();
    const Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent();
    template <class T>
    const T* GetComponent() const;

    // The registered type name (as in scene files), or the C++ name.
    std::string TypeName() const;

    virtual std::unique_ptr<Component> Clone() const = 0;

    // Hooks for the scene files and for Instantiate:
    // ReadFields reads this component's fields from its scene-file entry;
    // OnCloned points references into the copied subtree at the copies.
    virtual void ReadFields(ComponentReader& reader);
    virtual void OnCloned(const CloneMap& map);

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    // A child was added, removed, reordered, shown or hidden.
    virtual void OnTransformChildrenChanged() {}

  private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Runtime;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool enableSent_ = false;  // OnEnable ran without a matching OnDisable
    bool destroying_ = false;
    int slot_ = -1;  // place in the frame's update list
};

}  // namespace engine

#include "engine/GameObject.h"

// Inline: the frame loop asks this of every live component every frame.
inline bool engine::Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

template <class T>
T* engine::Component::GetComponent() {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

template <class T>
const T* engine::Component::GetComponent() const {
    return gameObject_ ? std::as_const(*gameObject_).GetComponent<T>() : nullptr;
}
