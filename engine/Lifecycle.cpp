/*
 * Takes objects and components through waking, enabling, starting, disabling and destruction, and
 * copies object trees. Progress is kept in flags on the objects and components, and each flag is
 * set before its callback runs, so a callback that re-enters this code finds the step already
 * recorded. Refresh works down a tree and RefreshComponent handles one component; both wake before
 * they enable. The destroy functions send the last callbacks first and free memory afterwards.
 * OnCloned is the one callback sent without Guarded, so an exception from it reaches the caller of
 * Copy.
 */
#include "engine/Lifecycle.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"

namespace engine {
namespace {

// A fault inside one component's callback (a missing manager, a broken
// table row) abandons that callback only; the frame goes on.
template <class F>
void Guarded(Component& c, const char* what, F&& call) {
    // Declared outside the try so that it is still open in the catch block: a component that asked
    // for its own destruction is still there to be named in the log. Only std::exception is
    // caught; anything else passes through.
    const Lifecycle::CallbackScope scope;
    try {
        call();
    } catch (const std::exception& e) {
        std::string where = c.gameObject() ? c.gameObject()->path() : std::string("?");
        Debug::LogError(std::string(what) + " of " + c.TypeName() + " on " + where +
                        " failed: " + e.what());
    }
}

}  // namespace

// The runtime is remembered so that the destructor leaves the same one that was entered. Without a
// runtime the scope does nothing.
Lifecycle::CallbackScope::CallbackScope() : runtime_(Runtime::find()) {
    if (runtime_) runtime_->EnterCallbacks();
}

Lifecycle::CallbackScope::~CallbackScope() {
    if (runtime_) runtime_->LeaveCallbacks();
}

// A top-level object's parent is its scene's holder, active while the scene
// is loaded; a template has no parent and never wakes.
bool Lifecycle::ParentActive(const GameObject& object) {
    const Transform* parent = object.transform_.parent_;
    return parent && parent->gameObject_->activeInHierarchy_;
}

void Lifecycle::Refresh(GameObject& object) {
    if (object.destroying_) return;
    // An object with ownerScene_ set answers for itself; any other also needs an active parent, so
    // parents must be updated before their children.
    bool active =
        object.ownerScene_ ? object.activeSelf_ : object.activeSelf_ && ParentActive(object);
    // No change here means the subtree needs no visit either, which ends the recursion early.
    if (active == object.activeInHierarchy_) return;
    const CallbackScope scope;
    object.activeInHierarchy_ = active;
    // Walked by index because a callback may add components, and growing the vector would
    // invalidate iterators.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        // A callback may have switched the object again; that call has
        // brought everything up to date.
        if (object.activeInHierarchy_ != active || object.destroying_) return;
        Component& c = *object.components_[i];
        if (active) {
            if (!c.awake_) Wake(c);
            // Everything is read again after Wake: Awake may have disabled the component, switched
            // the object off, or caused OnEnable to be sent already.
            if (object.activeInHierarchy_ && c.enabled_ && !c.enableSent_ && !c.destroying_) {
                Enable(c);
            }
        } else if (c.enableSent_) {
            Disable(c);
        }
    }
    // Callbacks may take children out of the list (DontDestroyOnLoad moves
    // a top-level object away from its scene): walk the list as it was.
    std::vector<Ref<GameObject>> children;
    children.reserve(object.transform_.children_.size());
    for (auto& child : object.transform_.children_) children.emplace_back(child.get());
    for (const Ref<GameObject>& child : children) {
        if (object.activeInHierarchy_ != active || object.destroying_) return;
        // A child moved elsewhere by a callback is judged by the parent it has now, not by this
        // object.
        if (child) Refresh(*child);
    }
}

void Lifecycle::RefreshComponent(Component& c) {
    GameObject* object = c.gameObject_;
    // On an inactive object nothing is sent; Refresh wakes the component when the object becomes
    // active.
    if (!object || c.destroying_ || !object->activeInHierarchy_) return;
    const CallbackScope scope;
    if (!c.awake_) Wake(c);
    // Awake may have switched the object off or destroyed the component.
    if (!object->activeInHierarchy_ || c.destroying_) return;
    if (c.enabled_ && !c.enableSent_) {
        Enable(c);
    } else if (!c.enabled_ && c.enableSent_) {
        Disable(c);
    }
}

void Lifecycle::Wake(Component& c) {
    // Set first, so Awake runs once even if it throws or toggles its own object.
    c.awake_ = true;
    if (Runtime* runtime = Runtime::find()) runtime->Register(c);
    Guarded(c, "Awake", [&] { c.Awake(); });
}

void Lifecycle::Enable(Component& c) {
    c.enableSent_ = true;
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Lifecycle::Disable(Component& c) {
    c.enableSent_ = false;
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

// Lists parents before their children and siblings in order, which is also the order of the
// teardown callbacks. The pointers do not own anything and hold only while the tree exists.
void Lifecycle::CollectTree(GameObject& top, std::vector<GameObject*>& out) {
    out.push_back(&top);
    for (auto& child : top.transform_.children_) CollectTree(*child, out);
}

// Works in separate passes over the whole tree. All objects are marked before any callback, so
// Refresh and the destroy functions turn away calls made from inside one. Every OnDisable goes out
// before the first OnDestroy, so no OnDestroy meets a part of the tree that is still enabled.
// Tweens go last, which also catches those started by these callbacks.
void Lifecycle::TearDown(std::vector<GameObject*>& objects) {
    for (GameObject* go : objects) go->destroying_ = true;
    for (GameObject* go : objects) {
        if (!go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = false;
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.enableSent_) Disable(c);
        }
    }
    for (GameObject* go : objects) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            // A component destroyed on its own has had its OnDestroy from DestroyComponentNow
            // already.
            if (c.destroying_) continue;
            c.destroying_ = true;
            // A component that never woke gets no OnDestroy.
            if (c.awake_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    }
    for (GameObject* go : objects) {
        // A tween may be bound to the object, its transform or a component, and each is a separate
        // target.
        Tweens::KillTarget(go);
        Tweens::KillTarget(&go->transform_);
        for (auto& c : go->components_) Tweens::KillTarget(c.get());
    }
}

void Lifecycle::DestroyObjectNow(GameObject& object) {
    if (object.destroying_ || object.ownerScene_) return;
    Transform* parent = object.transform_.parent_;
    if (!parent) {
        Debug::LogError("Destroy: " + object.name() + " is a template and cannot be destroyed");
        return;
    }
    const CallbackScope scope;
    std::vector<GameObject*> objects;
    CollectTree(object, objects);
    TearDown(objects);
    // The parent is read again, since a callback may have moved the object during the teardown.
    if (Transform* owner = object.transform_.parent_) owner->Release(&object);
}

void Lifecycle::DestroyComponentNow(Component& c) {
    GameObject* object = c.gameObject_;
    if (c.destroying_ || !object || object->destroying_) return;
    const CallbackScope scope;
    // Marked first, so a nested destroy or RefreshComponent from the callbacks below returns at
    // once.
    c.destroying_ = true;
    if (c.enableSent_) Disable(c);
    if (c.awake_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    Tweens::KillTarget(&c);
    auto& list = object->components_;
    // Looked up only after the callbacks, which may have changed the list. Erasing frees the
    // component, so c must not be used afterwards.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            list.erase(it);
            return;
        }
    }
}

void Lifecycle::TearDownTree(GameObject& top) {
    const CallbackScope scope;
    std::vector<GameObject*> objects;
    CollectTree(top, objects);
    TearDown(objects);
}

void Lifecycle::Adopt(Transform& parent, std::unique_ptr<GameObject> child) {
    parent.Adopt(std::move(child));
}

// OnCloned waits until the whole tree is copied. The map is complete by then, so a component can
// look up the copy of an object that comes later in the tree than itself.
std::unique_ptr<GameObject> Lifecycle::Copy(const GameObject& original) {
    CloneMap map;
    std::unique_ptr<GameObject> top = CopyTree(original, map);
    std::vector<GameObject*> objects;
    CollectTree(*top, objects);
    for (GameObject* go : objects) {
        for (auto& c : go->components_) c->OnCloned(map);
    }
    return top;
}

// Copies settings but not lifecycle state: activeSelf_ is carried over while activeInHierarchy_ is
// not, so no callback is due until the copy is adopted and refreshed. Anything being destroyed is
// left out and has no entry in the map.
std::unique_ptr<GameObject> Lifecycle::CopyTree(const GameObject& original, CloneMap& map) {
    auto copy = std::make_unique<GameObject>(original.name_);
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    const Transform& from = original.transform_;
    Transform& to = copy->transform_;
    to.localPosition_ = from.localPosition_;
    to.localEuler_ = from.localEuler_;
    to.localScale_ = from.localScale_;
    to.size_ = from.size_;
    to.pivot_ = from.pivot_;
    map.Add(&original, copy.get());
    map.Add(&from, &to);
    for (const auto& c : original.components_) {
        if (c->destroying_) continue;
        std::unique_ptr<Component> clone = c->Clone();
        clone->gameObject_ = copy.get();
        map.Add(c.get(), clone.get());
        copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : from.children_) {
        if (child->destroying_) continue;
        std::unique_ptr<GameObject> childCopy = CopyTree(*child, map);
        childCopy->transform_.parent_ = &to;
        to.children_.push_back(std::move(childCopy));
    }
    return copy;
}

void Lifecycle::SendStart(Component& c) {
    // IsStarted answers true while Start runs, and stays true if it throws.
    c.started_ = true;
    if (Runtime* runtime = Runtime::find()) runtime->OnStarted(c);
    Guarded(c, "Start", [&] { c.Start(); });
}

void Lifecycle::SendUpdate(Component& c) {
    Guarded(c, "Update", [&] { c.Update(); });
}

void Lifecycle::SendLateUpdate(Component& c) {
    Guarded(c, "LateUpdate", [&] { c.LateUpdate(); });
}

void Lifecycle::SendPause(Component& c, bool paused) {
    Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
}

void Lifecycle::SendFocus(Component& c, bool focused) {
    Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
}

void Lifecycle::SendQuit(Component& c) {
    Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
}

void Lifecycle::SendChildrenChanged(GameObject& object) {
    if (!object.activeInHierarchy_ || object.destroying_) return;
    const CallbackScope scope;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // A disabled component misses this notice and has to catch up in OnEnable, as LayoutGroup
        // does.
        if (c.enableSent_)
            Guarded(c, "OnTransformChildrenChanged", [&] { c.OnTransformChildrenChanged(); });
    }
}

bool Lifecycle::IsStarted(const Component& c) {
    return c.started_;
}

bool Lifecycle::IsDestroying(const GameObject& object) {
    return object.destroying_;
}

}  // namespace engine
