#pragma once
// A call stored in a scene file: run the named operation on a target object
// with an optional argument, e.g.
//   {"target": "Canvas/Panel", "call": "SetActive", "arg": false}
// Built-in operations: SetActive(bool), ToggleActive, Destroy,
// SetAsLastSibling. Game components add theirs as "Type.Method" through
// PersistentCall::Register.

#include <functional>
#include <string>
#include <variant>

#include "engine/Ref.h"

namespace engine {

class GameObject;

using CallArgument = std::variant<std::monostate, bool, double, std::string>;

struct PersistentCall {
    using Operation = std::function<void(GameObject& target, const CallArgument& arg)>;

    Ref<GameObject> target;
    std::string call;
    CallArgument arg;

    // Runs the call; a dead target or an unknown operation logs an error.
    void Invoke() const;

    static void Register(const std::string& name, Operation operation);
    // "Type.Method" calling a member function of the target's component T.
    template <class T>
    static void RegisterMethod(const std::string& name, void (T::*method)());
    static bool IsKnown(const std::string& name);

  private:
    static void ReportMissingComponent(const GameObject& target, const std::string& what);
};

}  // namespace engine

#include "engine/GameObject.h"

template <class T>
void engine::PersistentCall::RegisterMethod(const std::string& name, void (T::*method)()) {
    Register(name, [method, name](GameObject& target, const CallArgument&) {
        if (T* c = target.GetComponent<T>()) {
            (c->*method)();
        } else {
            ReportMissingComponent(target, "component for \"" + name + "\"");
        }
    });
}
