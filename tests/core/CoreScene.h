#pragma once
// A running engine with an in-memory save store, for the tests of the
// managers: objects are created in the runtime's scene, frames are stepped
// by hand, and the store counts its flushes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "core/Hooks.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MemoryStore.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"

// Plugs one of the frame's slots for the length of a test, as a higher layer
// would, and puts back what was there.
template <class Signature>
class PlugFor {
  public:
    PlugFor(Slot<Signature>& slot, typename Slot<Signature>::Function answer)
        : slot_(slot), before_(slot.Plug(std::move(answer))) {}
    ~PlugFor() { slot_.Plug(std::move(before_)); }
    PlugFor(const PlugFor&) = delete;
    PlugFor& operator=(const PlugFor&) = delete;

  private:
    Slot<Signature>& slot_;
    typename Slot<Signature>::Function before_;
};

class CountingStore : public engine::MemoryStore {
  public:
    void Save() override { ++flushes; }
    int flushes = 0;
};

class CoreScene : public testing::Test {
  protected:
    CoreScene() {
        CoreComponents::Register();
        engine::PlayerPrefs::SetStore(&store);
        engine::Debug::SetDebugBuild(false);
        logListener =
            engine::Debug::AddListener([this](engine::LogType type, const std::string& line) {
                if (type == engine::LogType::Error) errors.push_back(line);
                lines.push_back(line);
            });
    }
    ~CoreScene() override {
        engine::Debug::RemoveListener(logListener);
        engine::Debug::SetDebugBuild(false);
    }

    // A new active object at the top of the scene holding a T.
    template <class T>
    T* Add(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    void Frame(float dt = 1.0f / 30.0f) { runtime.Step(dt); }
    // Leaves manager T unregistered and not initialised, as at a fresh start,
    // through its own destruction step.
    template <class T>
    void ForgetManager() {
        T* manager = T::FindInstance();
        if (!manager) manager = Add<T>("forget");
        engine::Object::DestroyImmediate(manager->gameObject());
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    CountingStore store;
    engine::Runtime runtime;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
    int logListener = 0;
};
