/*
 * Connects a component to its game object, the lifecycle and the runtime's update list: enabling
 * is passed on to Lifecycle, and destruction takes the component off the list.
 */
#include "engine/Component.h"

#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Runtime.h"

namespace engine {

// Only enabled_ is carried over. slot_ stays -1, so destroying a copy that was never registered
// does not involve the runtime.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
    if (slot_ >= 0) {
        // With no runtime left there is no list to leave.
        if (Runtime* runtime = Runtime::find()) runtime->Unregister(*this);
    }
}

Transform* Component::transform() {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const Transform* Component::transform() const {
    // gameObject_ points to a non-const object even here, so as_const is needed to pick the const
    // overload.
    return gameObject_ ? std::as_const(*gameObject_).transform() : nullptr;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Lifecycle::RefreshComponent(*this);
}

std::string Component::TypeName() const {
    return ComponentRegistry::NameOf(*this);
}

void Component::ReadFields(ComponentReader&) {}

void Component::OnCloned(const CloneMap&) {}

}  // namespace engine
