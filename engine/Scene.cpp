/*
 * Keeps a scene's top-level objects as children of one hidden holder, and its prefabs in a list
 * outside that tree. The holder's activeSelf_ is the loaded flag: it starts false, and SetLoaded
 * changes it before Lifecycle::Refresh carries the change to the objects below. AddRoot attaches
 * an object first and then refreshes it alone, so that it is settled against the same flag.
 */
#include "engine/Scene.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Lifecycle.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {
    holder_ = std::make_unique<GameObject>(name_);
    holder_->ownerScene_ = this;
    holder_->activeSelf_ = false;
}

Scene::~Scene() = default;

bool Scene::isLoaded() const {
    return holder_ && holder_->activeSelf_;
}

int Scene::rootCount() const {
    return holder_ ? holder_->transform_.childCount() : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (!holder_) return roots;
    for (const auto& child : holder_->transform_.children_) roots.push_back(child.get());
    return roots;
}

const GameObject* Scene::FindRoot(std::string_view name) const {
    if (!holder_) return nullptr;
    for (const auto& child : holder_->transform_.children_) {
        if (child->name() == name) return child.get();
    }
    return nullptr;
}

// as_const picks the const overload; without it this would call itself forever.
GameObject* Scene::FindRoot(std::string_view name) {
    return const_cast<GameObject*>(std::as_const(*this).FindRoot(name));
}

// Of several prefabs with the same name, the first added wins.
const GameObject* Scene::FindPrefab(std::string_view name) const {
    for (const auto& prefab : prefabs_) {
        if (prefab->name() == name) return prefab.get();
    }
    return nullptr;
}

void Scene::AddPrefab(std::unique_ptr<GameObject> prefab) {
    prefabs_.push_back(std::move(prefab));
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    holder_->transform_.Adopt(std::move(object));
    Lifecycle::Refresh(*raw);
    return raw;
}

void Scene::SetLoaded(bool loaded) {
    holder_->activeSelf_ = loaded;
    Lifecycle::Refresh(*holder_);
}

}  // namespace engine
