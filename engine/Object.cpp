/*
 * Creates, copies, moves and destroys scene objects on top of Lifecycle, which does the actual
 * work on the tree. Each object carries a shared life token that its destructor clears, and the
 * operations that end or move an object check it first. Copies are made in two steps, placed
 * asleep and then refreshed, so that they wake up in their final place.
 */
#include "engine/Object.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {

Object::Object() : token_(std::make_shared<LifeToken>()) {}

// Sharing the original's token would make the death of either object read as the death of both.
Object::Object(const Object&) : token_(std::make_shared<LifeToken>()) {}

Object::~Object() {
    // The token can outlive the object, so a holder of it can still read that the object is gone.
    token_->alive = false;
}

void Object::Destroy(Object* object) {
    if (!object || !object->token_->alive) return;
    Runtime* runtime = Runtime::find();
    if (runtime && runtime->defersDestroy()) {
        runtime->QueueDestroy(*object);
    } else {
        DestroyImmediate(object);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (!object || !object->token_->alive) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        Lifecycle::DestroyObjectNow(*go);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        Lifecycle::DestroyComponentNow(*component);
    }
}

namespace {

// The copy goes in asleep; the caller wakes it once it is in place.
GameObject* PlaceCopy(const GameObject& original, Transform* parent) {
    std::unique_ptr<GameObject> copy = Lifecycle::Copy(original);
    copy->SetName(original.name() + "(Clone)");
    GameObject* raw = copy.get();
    // A parent already being torn down is passed over, and the copy goes to the top of the active
    // scene.
    if (parent && Lifecycle::IsDestroying(*parent->gameObject())) parent = nullptr;
    Transform* holder = parent ? parent : SceneManager::GetActiveScene()->holder().transform();
    Lifecycle::Adopt(*holder, std::move(copy));
    return raw;
}

}  // namespace

GameObject* Object::Instantiate(const GameObject& original, Transform* parent) {
    GameObject* copy = PlaceCopy(original, parent);
    Lifecycle::Refresh(*copy);
    return copy;
}

GameObject* Object::Instantiate(const GameObject& original, Vector3 position, Transform* parent) {
    GameObject* copy = PlaceCopy(original, parent);
    // Set before Refresh, so that wake-up code already sees the requested position.
    copy->transform()->SetPosition(position);
    Lifecycle::Refresh(*copy);
    return copy;
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->lifeToken()->alive) return;
    Scene* from = object->scene();
    if (!from) {
        Debug::LogError("DontDestroyOnLoad: " + object->name() + " is not in a scene");
        return;
    }
    Scene& survivors = SceneManager::dontDestroyOnLoadScene();
    if (from == &survivors) return;
    GameObject* top = object->transform()->root()->gameObject();
    // Ownership goes straight from the old scene's holder to the surviving one's, and the whole
    // tree under top moves with it.
    Lifecycle::Adopt(*survivors.holder().transform(), from->holder().transform()->Release(top));
    Lifecycle::Refresh(*top);
}

}  // namespace engine
