#pragma once
// Gives a component Clone() through its copy constructor:
//   class Spinner : public engine::Cloneable<Spinner> { ... };
//   class Image : public engine::Cloneable<Image, Graphic> { ... };

#include <memory>

#include "engine/Component.h"

namespace engine {

template <class Self, class Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace engine
