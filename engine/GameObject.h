#pragma once
// An object of a scene: a name, a tag, its own visibility, a Transform and
// a list of components. It is owned by its parent (or by its scene at the top).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject final : public Object {
  public:
    // A free-standing object that belongs to no scene yet; scene files and
    // Instantiate build trees this way before placing them.
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // A new empty object under parent, or at the top of the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // activeSelf is the object's own switch; activeInHierarchy also needs
    // every ancestor active and the scene loaded.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    // The loaded (or loading) scene this object is in; null for templates.
    Scene* scene();
    const Scene* scene() const;
    // "Top/Child/Leaf", for messages and state dumps.
    std::string path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AddComponent(std::move(owned));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A const object hands out its components as const.
    template <class T>
    T* GetComponent();
    template <class T>
    const T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents();
    template <class T>
    std::vector<const T*> GetComponents() const;
    // Searches this object and then its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <class T>
    const T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
    template <class T>
    std::vector<const T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object and then its ancestors.
    template <class T>
    T* GetComponentInParent();
    template <class T>
    const T* GetComponentInParent() const;

    // Finding across all loaded scenes. A plain name matches any active
    // object; a name with '/' is a path from a top-level object
    // ("Canvas-option/DocumentRoot/BUTTON_close") whose end must be active.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Visits every object of every loaded scene in tree order (the surviving
    // scene last). Returning false from visit stops the walk.
    static void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit);
    // Visits this object and its descendants in tree order.
    void ForEachInTree(bool includeInactive, const std::function<bool(GameObject&)>& visit);
    void ForEachInTree(bool includeInactive,
                       const std::function<bool(const GameObject&)>& visit) const;

  private:
    friend class Transform;
    friend class Lifecycle;
    friend class Scene;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    Scene* ownerScene_ = nullptr;  // set only on a scene's hidden top object
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{this};
};

template <class T>
const T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<const T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponent() {
    return const_cast<T*>(std::as_const(*this).GetComponent<T>());
}

template <class T>
std::vector<T*> GameObject::GetComponents() {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

template <class T>
std::vector<const T*> GameObject::GetComponents() const {
    std::vector<const T*> found;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<const T*>(c.get())) found.push_back(t);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
    T* found = nullptr;
    ForEachInTree(includeInactive, [&](GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
const T* GameObject::GetComponentInChildren(bool includeInactive) const {
    const T* found = nullptr;
    ForEachInTree(includeInactive, [&](const GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) {
    std::vector<T*> found;
    ForEachInTree(includeInactive, [&](GameObject& go) {
        for (const auto& c : go.components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return true;
    });
    return found;
}

template <class T>
std::vector<const T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<const T*> found;
    ForEachInTree(includeInactive, [&](const GameObject& go) {
        for (const T* t : go.GetComponents<T>()) found.push_back(t);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent()) {
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
const T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (const T* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    ForEachObject(includeInactive, [&](GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    ForEachObject(includeInactive, [&](GameObject& go) {
        for (const auto& c : go.components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return true;
    });
    return found;
}

}  // namespace engine

#include "engine/Component.h"
