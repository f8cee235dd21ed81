/*
 * Creates objects, switches them on and off, and finds them in the trees of the loaded scenes.
 * Each scene has a hidden holder object whose children are its top-level objects, and a parent's
 * transform owns what hangs below it. After a change of place, active state or components,
 * Lifecycle is asked to refresh what changed. Lookups by plain name or tag share one depth-first
 * walk that ends when the visitor returns false.
 */
#include "engine/GameObject.h"

#include <utility>

#include "engine/Component.h"
#include "engine/Lifecycle.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {

// Object is GameObject or const GameObject.
template <class Object>
bool VisitTree(Object& object, bool includeInactive, const std::function<bool(Object&)>& visit) {
    // An inactive object hides its whole subtree, as nothing below it can be active. The result is
    // still true, so the walk goes on with its siblings.
    if (!includeInactive && !object.activeInHierarchy()) return true;
    if (!visit(object)) return false;
    auto* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        // Passes a stop up through every level of the recursion.
        if (!VisitTree(*t->GetChild(i)->gameObject(), includeInactive, visit)) return false;
    }
    return true;
}

std::string_view TrimSlashes(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return path;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, while this object's components still exist.
    transform_.children_.clear();
    // Cleared by hand because transform_ is declared after components_ and would otherwise be
    // destroyed before them.
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    // A parent under destruction counts as no parent, so the object lands at the top of the active
    // scene.
    if (parent && Lifecycle::IsDestroying(*parent->gameObject())) parent = nullptr;
    Transform* holder = parent ? parent : SceneManager::GetActiveScene()->holder().transform();
    Lifecycle::Adopt(*holder, std::move(object));
    // Comes after the adoption, because being active depends on the ancestors and the scene.
    Lifecycle::Refresh(*raw);
    return raw;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    // A callback destroying this object waits until the parent is told.
    const Lifecycle::CallbackScope scope;
    activeSelf_ = on;
    Lifecycle::Refresh(*this);
    if (Transform* parent = transform_.parent()) parent->NotifyChildrenChanged();
}

// Climbs to the hidden top object, which alone has ownerScene_ set. A free-standing tree ends at
// its own root and gives null.
const Scene* GameObject::scene() const {
    const GameObject* top = this;
    while (top->transform_.rawParent()) top = top->transform_.rawParent()->gameObject();
    return top->ownerScene_;
}

Scene* GameObject::scene() {
    // The cast only drops the const added by the other overload; ownerScene_ itself points to a
    // non-const Scene.
    return const_cast<Scene*>(std::as_const(*this).scene());
}

std::string GameObject::path() const {
    std::string result = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) {
        result = t->gameObject()->name() + "/" + result;
    }
    return result;
}

// The component must not be null. Its back pointer and its place in the list are set before the
// refresh, so whatever runs from there finds it attached.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    Lifecycle::RefreshComponent(*raw);
    return raw;
}

// Slashes at either end are ignored, so "/Canvas/" is looked up as the plain name "Canvas".
GameObject* GameObject::Find(std::string_view nameOrPath) {
    std::string_view path = TrimSlashes(nameOrPath);
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        GameObject* found = nullptr;
        ForEachObject(false, [&](GameObject& go) {
            if (go.name_ == path) found = &go;
            return found == nullptr;
        });
        return found;
    }
    // "Canvas/Panel/OK" splits into the top-level name "Canvas" and the path "Panel/OK" below it.
    std::string_view top = path.substr(0, slash);
    std::string_view rest = path.substr(slash + 1);
    for (Scene* scene : Runtime::current().scenes().loadedScenesInOrder()) {
        Transform* roots = scene->holder().transform();
        for (int i = 0; i < roots->childCount(); ++i) {
            GameObject* root = roots->GetChild(i)->gameObject();
            if (root->name_ != top) continue;
            Transform* hit = root->transform_.Find(rest);
            // A miss or an inactive hit does not end the search: another top-level object of the
            // same name, here or in a later scene, may still match.
            if (hit && hit->gameObject()->activeInHierarchy()) return hit->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachObject(false, [&](GameObject& go) {
        if (go.tag_ == tag) found = &go;
        return found == nullptr;
    });
    return found;
}

void GameObject::ForEachObject(bool includeInactive,
                               const std::function<bool(GameObject&)>& visit) {
    Runtime* runtime = Runtime::find();
    // With no runtime there is nothing to visit, so lookups built on this walk come back empty.
    if (!runtime) return;
    for (Scene* scene : runtime->scenes().loadedScenesInOrder()) {
        Transform* roots = scene->holder().transform();
        for (int i = 0; i < roots->childCount(); ++i) {
            if (!VisitTree(*roots->GetChild(i)->gameObject(), includeInactive, visit)) return;
        }
    }
}

void GameObject::ForEachInTree(bool includeInactive,
                               const std::function<bool(GameObject&)>& visit) {
    VisitTree(*this, includeInactive, visit);
}

void GameObject::ForEachInTree(bool includeInactive,
                               const std::function<bool(const GameObject&)>& visit) const {
    VisitTree(*this, includeInactive, visit);
}

}  // namespace engine
