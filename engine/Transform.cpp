/*
 * Computes world placement by walking up the parent chain on each request, with nothing cached,
 * and keeps the tree of owned objects in order. Each child list holds the owning pointers, while
 * parent_ is a plain back pointer that Adopt sets and Release clears. Moves between parents go
 * through SetParent, which checks the move, hands over ownership and then recomputes the local
 * values. Changes to a child list, and to a child's size, end in NotifyChildrenChanged.
 */
#include "engine/Transform.h"

#include <utility>

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {

// World rotation and scale as the sums and products along the chain: exact
// for the turns about z and the uniform scales a 2D scene uses.
Vector3 WorldEuler(const Transform* t) {
    Vector3 sum;
    for (; t; t = t->parent()) sum += t->localEulerAngles();
    return sum;
}

Vector3 WorldScale(const Transform* t) {
    Vector3 product = Vector3::one();
    for (; t; t = t->parent()) {
        Vector3 s = t->localScale();
        product = {product.x * s.x, product.y * s.y, product.z * s.z};
    }
    return product;
}

// Dividing by a collapsed parent's zero scale would give infinity or NaN, so the value is kept
// undivided instead.
float SafeDivide(float a, float b) {
    return b == 0.0f ? a : a / b;
}

}  // namespace

// Defined here because destroying the child list needs the full GameObject type, which the header
// only declares.
Transform::~Transform() = default;

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    // Goes through the parent's inverse. Below a parent with zero scale there is none, and the
    // local position becomes zero.
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Matrix4x4 Transform::localMatrix() const {
    return Matrix4x4::TRS(localPosition_, localEuler_, localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Transform* p = parent();
    // The parent's matrix stands on the left, so a point is placed by the local values first and
    // by the ancestors after that.
    return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return localToWorldMatrix().MultiplyPoint(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    auto inverse = localToWorldMatrix().Inverse();
    // A collapsed transform (zero scale) has no inverse: the origin is the
    // only honest answer.
    return inverse ? inverse->MultiplyPoint(world) : Vector3::zero();
}

void Transform::SetSizeDelta(Vector2 size) {
    // An unchanged size returns early, which spares listeners a pointless notification.
    if (size == size_) return;
    size_ = size;
    if (Transform* p = parent()) p->NotifyChildrenChanged();
}

Rect Transform::rect() const {
    // The pivot is the local origin: size 100 with pivot 0.5 runs from -50 to 50, with pivot 0
    // from 0 to 100.
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

bool Transform::ContainsWorldPoint(Vector2 world) const {
    // Testing in local space lets rotated and scaled rectangles work with a plain Rect. When no
    // local point can be found, the answer is false.
    auto local = localToWorldMatrix().InversePlanePoint(world);
    return local && rect().Contains(*local);
}

Transform* Transform::parent() {
    return const_cast<Transform*>(std::as_const(*this).parent());
}

const Transform* Transform::parent() const {
    // A parent whose object has ownerScene_ set is reported as null, so walks through parent()
    // stop at the top-level object. Code that needs the real owner of the child list uses parent_
    // instead.
    if (!parent_ || parent_->gameObject_->ownerScene_) return nullptr;
    return parent_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // IsChildOf also counts the object itself, so making it its own parent is refused here too.
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("SetParent: " + gameObject_->path() + " cannot go below itself");
        return;
    }
    if (!parent_) {
        Debug::LogError("SetParent: " + gameObject_->name() + " is a template, not a scene object");
        return;
    }
    if (Lifecycle::IsDestroying(*gameObject_)) return;
    if (newParent && Lifecycle::IsDestroying(*newParent->gameObject_)) {
        Debug::LogError("SetParent: " + newParent->gameObject_->path() + " is being destroyed");
        return;
    }
    Transform* target = newParent;
    // Top-level objects still need an owner, so a null parent is replaced by the transform of the
    // scene's holder.
    if (!target) {
        Scene* scene = gameObject_->scene();
        if (!scene) scene = SceneManager::GetActiveScene();
        target = scene->holder().transform();
    }
    if (target == parent_) return;

    // These must be read before the move, because they depend on the old parent chain.
    Vector3 worldPosition = position();
    Vector3 worldEuler = WorldEuler(this);
    Vector3 worldScale = WorldScale(this);

    // Release hands the owning pointer directly to Lifecycle::Adopt, so the object is never
    // without an owner.
    Lifecycle::Adopt(*target, parent_->Release(gameObject_));
    if (worldPositionStays) {
        // From here parent() gives the new parent, or null at the top, where the parent scale
        // counts as 1. A world scale of 2 below a parent scaled by 4 gives a local scale of 0.5.
        const Transform* p = parent();
        Vector3 parentEuler = WorldEuler(p);
        Vector3 parentScale = WorldScale(p);
        localEuler_ = worldEuler - parentEuler;
        localScale_ = {SafeDivide(worldScale.x, parentScale.x),
                       SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
        SetPosition(worldPosition);
    }
    Lifecycle::Refresh(*gameObject_);
}

Transform* Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Follows parent_ rather than parent(), so a scene's holder counts as an ancestor as well.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) {
    return const_cast<Transform*>(std::as_const(*this).GetChild(index));
}

const Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("GetChild: " + gameObject_->path() + " has no child " +
                        std::to_string(index));
        return nullptr;
    }
    return &children_[index]->transform_;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == gameObject_) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    int from = GetSiblingIndex();
    // Out-of-range indexes move to the nearest end instead of failing.
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto begin = siblings.begin();
    // Rotating just the stretch between both places keeps the order of the others. In A B C D,
    // moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    if (from < to) {
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    } else {
        std::rotate(begin + to, begin + from, begin + from + 1);
    }
    parent_->NotifyChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

Transform* Transform::Find(std::string_view path) {
    return const_cast<Transform*>(std::as_const(*this).Find(path));
}

const Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    bool stepped = false;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty steps are skipped, so "a//b/" finds the same as "a/b".
        if (name.empty()) continue;
        const Transform* next = nullptr;
        // The first child of that name wins. If it lacks the next step, a later sibling with the
        // same name is not tried.
        for (const auto& child : current->children_) {
            if (child->name() == name) {
                next = &child->transform_;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        stepped = true;
    }
    // An empty path, or one made only of slashes, gives null and not this transform.
    return stepped ? current : nullptr;
}

void Transform::Adopt(std::unique_ptr<GameObject> child, int index) {
    child->transform_.parent_ = this;
    // An index equal to childCount() is valid and inserts at the end.
    if (index < 0 || index > childCount()) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
    NotifyChildrenChanged();
}

std::unique_ptr<GameObject> Transform::Release(GameObject* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() != child) continue;
        // The pointer is moved out before the erase, which would otherwise destroy the object.
        std::unique_ptr<GameObject> owned = std::move(*it);
        children_.erase(it);
        owned->transform_.parent_ = nullptr;
        NotifyChildrenChanged();
        return owned;
    }
    return nullptr;
}

void Transform::NotifyChildrenChanged() {
    // The holder of a scene has no listeners to tell, so changes among top-level objects end here.
    if (gameObject_->ownerScene_) return;
    Lifecycle::SendChildrenChanged(*gameObject_);
}

}  // namespace engine
