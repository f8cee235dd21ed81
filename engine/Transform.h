#pragma once
// Where an object sits: local position, Euler rotation (degrees) and scale
// relative to its parent, the ordered children, and a rectangle (size and
// pivot) that UI pictures, texts, masks and hit areas use.
//
// A Transform is part of its GameObject and owns the GameObjects below it.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Matrix4x4.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    // A const transform hands out its object, parent and children as const.
    GameObject* gameObject() { return gameObject_; }
    const GameObject* gameObject() const { return gameObject_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees) { localEuler_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // World space (the design canvas: 640 x 1136, origin at the centre, y up).
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Matrix4x4 localMatrix() const;
    Matrix4x4 localToWorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // The UI rectangle: size in local units and the pivot as a fraction of
    // it (0.5, 0.5 = centred on the position).
    Vector2 sizeDelta() const { return size_; }
    void SetSizeDelta(Vector2 size);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    // The rectangle in local coordinates.
    Rect rect() const;
    // Whether a world point falls inside the rectangle.
    bool ContainsWorldPoint(Vector2 world) const;

    // The parent; null for a top-level object of a scene (and for templates).
    Transform* parent();
    const Transform* parent() const;
    // Moves this object under parent (null: the top of its scene, or the
    // active scene). With worldPositionStays its world position, rotation
    // and scale are kept; otherwise its local values are. A move that would
    // put an object below itself is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // Null (with an error) for an index out of range.
    Transform* GetChild(int index);
    const Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Finds a descendant by a path of names ("DocumentRoot/BUTTON_close"),
    // inactive ones included; null when any step is missing.
    Transform* Find(std::string_view path);
    const Transform* Find(std::string_view path) const;

  private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Object;
    friend class Scene;

    // Takes ownership of child at index (-1 = last) and tells listeners.
    void Adopt(std::unique_ptr<GameObject> child, int index = -1);
    std::unique_ptr<GameObject> Release(GameObject* child);
    void NotifyChildrenChanged();
    Transform* rawParent() const { return parent_; }

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::one();
    Vector2 size_ = {100.0f, 100.0f};
    Vector2 pivot_ = {0.5f, 0.5f};
};

}  // namespace engine
