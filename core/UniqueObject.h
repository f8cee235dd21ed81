#pragma once
// The base of every manager: at most one registered instance per class,
// reached through T::instance().
//
// Creation step (Awake): the first object of T becomes the instance and a
// later one is destroyed as a duplicate; an object marked
// isDontDestroyOnLoad survives scene loads; then OnAwake runs, unless T
// already counts as initialised. Only instance() marks T initialised, so a
// manager asked for before its own creation step never runs OnAwake.
// Destruction step (OnDestroy): the instance's death clears the registration
// and the initialised mark, so the next scene's object can register.
//
// Usage: class DayManager : public UniqueObject<DayManager> { ... };
// A manager that overrides OnDestroy calls UniqueObject<T>::OnDestroy().

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/DataError.h"
#include "engine/Component.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

template <class T>
class UniqueObject : public engine::Component {
  public:
    // The instance, found in the loaded scenes when none is registered yet.
    // A missing manager is a fault of the scene: DataError.
    static T& instance() {
        if (T* found = FindInstance()) return *found;
        throw DataError("no " + TypeDisplayName() + " in the loaded scenes");
    }

    // As instance(), but null when the scenes hold none.
    static T* FindInstance() {
        State& s = state();
        if (!s.instance) s.instance = engine::GameObject::FindObjectOfType<T>();
        s.isInitUniqueObject = true;
        return s.instance.get();
    }

    static bool isInitUniqueObject() { return state().isInitUniqueObject; }

    // Set in the scene: the object survives scene loads.
    bool isDontDestroyOnLoad = false;

    // Managers with scene fields of their own call this first.
    void ReadFields(engine::ComponentReader& reader) override {
        isDontDestroyOnLoad = reader.Bool("isDontDestroyOnLoad", isDontDestroyOnLoad);
    }

  protected:
    // The manager's own initialisation.
    virtual void OnAwake() = 0;

    void Awake() final {
        State& s = state();
        T* self = static_cast<T*>(this);
        if (!s.instance) {
            s.instance = self;
        } else if (s.instance.get() != self) {
            // A duplicate does nothing but go away.
            engine::Object::Destroy(gameObject());
            return;
        }
        if (isDontDestroyOnLoad) engine::Object::DontDestroyOnLoad(gameObject());
        if (!s.isInitUniqueObject) OnAwake();
    }

    void OnDestroy() override {
        State& s = state();
        // A dying duplicate must not unregister the instance it lost to.
        if (s.instance && s.instance.get() != static_cast<T*>(this)) return;
        s.instance = nullptr;
        s.isInitUniqueObject = false;
    }

  private:
    struct State {
        engine::Ref<T> instance;  // reads as null once the object is gone
        bool isInitUniqueObject = false;
    };

    static State& state() {
        static State s;
        return s;
    }

    static std::string TypeDisplayName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && name ? name.get() : typeid(T).name();
    }
};
