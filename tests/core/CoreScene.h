#pragma once
// A running engine with the game's frame registered and nothing above it,
// for the tests of the managers: objects are created in the runtime's
// scene, frames are stepped by hand, and the store counts its flushes.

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
#include "support/TestWorld.h"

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

class CoreScene : public testing::Test {
  protected:
    // A new active object at the top of the scene holding a T.
    template <class T>
    T* Add(const std::string& name) {
        return TestWorld::Add<T>(name);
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
    bool Logged(const std::string& part) const { return world.Logged(part); }

    TestWorld world{{.layers = TestWorld::Layers::Core}};
    TestWorld::Store& store = world.store();
    engine::Runtime& runtime = *world.runtime;
    std::vector<std::string>& errors = world.errors;
    std::vector<std::string>& lines = world.lines;
    engine::AudioRecorder* audio = &TestWorld::audio();
};
