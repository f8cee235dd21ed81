#pragma once
// A non-owning pointer to a scene object that reads as null once the object
// has been destroyed, so nothing can reach it after its death.

#include <memory>

#include "engine/Object.h"

namespace engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), token_(object ? object->lifeToken() : nullptr) {}

    T* get() const { return token_ && token_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

  private:
    T* object_ = nullptr;
    std::shared_ptr<Object::LifeToken> token_;
};

}  // namespace engine
