/*
 * Converts points between world units and screen pixels. pixelRect turns the fractional viewport
 * into pixels, and both mappings use the same centre and half extents, so each undoes the other
 * while the viewport has an area. They are orthographic whatever the orthographic flag says. ui()
 * falls back from the camera named "UICamera" to main(), then to a built-in one.
 */
#include "engine/Camera.h"

#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Screen.h"

namespace engine {
namespace {

Camera* FindUICamera() {
    static Ref<Camera> cached;
    // The kept camera is checked again on each call, since it may have been renamed or disabled;
    // only then is the search by name repeated.
    if (Camera* c = cached.get()) {
        if (c->gameObject() && c->gameObject()->name() == "UICamera" && c->isActiveAndEnabled()) {
            return c;
        }
    }
    cached = nullptr;
    if (GameObject* go = GameObject::Find("UICamera")) {
        if (Camera* c = go->GetComponent<Camera>(); c && c->isActiveAndEnabled()) cached = c;
    }
    return cached.get();
}

}  // namespace

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 centre = transform() ? transform()->position() : Vector3::zero();
    Rect view = pixelRect();
    // An empty viewport would divide by zero below, so each point lands on its corner.
    if (view.width <= 0.0f || view.height <= 0.0f) return {view.x, view.y, world.z - centre.z};
    float halfH = orthographicSize_;
    // The half width follows the viewport's shape: 640 by 1136 pixels at size 568 give 320, so a
    // point 320 units right of the centre lands on the right edge.
    float halfW = halfH * view.width / view.height;
    return {view.x + (world.x - centre.x + halfW) / (2.0f * halfW) * view.width,
            view.y + (world.y - centre.y + halfH) / (2.0f * halfH) * view.height,
            world.z - centre.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 centre = transform() ? transform()->position() : Vector3::zero();
    Rect view = pixelRect();
    // With no area to map from, the answer is the camera's own x and y.
    if (view.width <= 0.0f || view.height <= 0.0f) return {centre.x, centre.y, centre.z + screen.z};
    float halfH = orthographicSize_;
    float halfW = halfH * view.width / view.height;
    return {centre.x - halfW + (screen.x - view.x) / view.width * 2.0f * halfW,
            centre.y - halfH + (screen.y - view.y) / view.height * 2.0f * halfH,
            centre.z + screen.z};
}

const Camera& Camera::ui() {
    if (Camera* c = FindUICamera()) return *c;
    if (Camera* c = main()) return *c;
    // It is attached to no object; the mappings take the origin as centre when transform() is
    // null.
    static const Camera design;
    return design;
}

Camera* Camera::main() {
    GameObject* go = GameObject::FindWithTag("MainCamera");
    Camera* c = go ? go->GetComponent<Camera>() : nullptr;
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

void Camera::ReadFields(ComponentReader& reader) {
    orthographic_ = reader.Bool("orthographic", orthographic_);
    orthographicSize_ = reader.Float("orthographicSize", orthographicSize_);
    fieldOfView_ = reader.Float("fieldOfView", fieldOfView_);
    depth_ = reader.Float("depth", depth_);
    if (reader.Has("rect")) {
        std::vector<float> r = reader.Floats("rect");
        // A wrong count is reported and the viewport stays as it was.
        if (r.size() == 4) {
            rect_ = {r[0], r[1], r[2], r[3]};
        } else {
            reader.Error("rect needs four numbers: x, y, width, height");
        }
    }
}

}  // namespace engine
