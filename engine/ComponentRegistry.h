#pragma once
// Component types by the names scene files use ("Image", "Button",
// "GameManager"...). The engine registers its own; the game registers its
// components at start-up:
//   ComponentRegistry::Register<GameManager>("GameManager");

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class Component;

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(const std::string& name) {
        Register(name, typeid(T), [] { return std::make_unique<T>(); });
    }
    static void Register(const std::string& name, std::type_index type, Factory factory);

    // Null when the name is unknown.
    static std::unique_ptr<Component> Create(const std::string& name);
    static bool IsKnown(const std::string& name);
    // The registered name of a component's type, or its C++ name.
    static std::string NameOf(const Component& component);
    static std::string NameOfType(std::type_index type);
};

}  // namespace engine
