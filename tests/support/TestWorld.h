#pragma once
// The process-wide state every test of the game starts from and leaves
// behind, set up in one place so that no two fixtures differ by accident:
// the component registries, an in-memory store that counts its flushes, a
// recording audio back end, the log captured (and not echoed), random
// numbers seeded, links captured instead of opened, the design-sized
// screen, and no tweens, input or manual clock left from the test before.
// Optionally the engine runtime the test steps by hand.
//
// The fixtures (CoreScene, UiScene, ShopScene, EngineFixture, GameHarness)
// hold one and add only what their tests are about.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioRecorder.h"
#include "engine/GameObject.h"
#include "engine/MemoryStore.h"
#include "engine/Runtime.h"

class TestWorld {
  public:
    static constexpr std::uint32_t kSeed = 1;

    // Which components scene files and the dump know.
    enum class Layers {
        Engine,  // the engine's own only
        Core,    // and the game's frame, with no higher layer plugged in
        All,     // every layer, as the game registers them
    };

    struct Setup {
        Layers layers = Layers::All;
        // A runtime made now; without, the test makes its own (a driver's
        // launch, say).
        bool runtime = true;
        // The store handed to PlayerPrefs now; without, whoever launches
        // the game hands it over.
        bool installStore = true;
    };

    // Save() has nothing to flush; it only counts.
    class Store : public engine::MemoryStore {
      public:
        void Save() override { ++flushes; }
        int flushes = 0;
    };

    explicit TestWorld(Setup setup);
    TestWorld() : TestWorld(Setup{}) {}
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // Puts back what a test may have left behind.
    static void Reset();

    Store& store() { return *store_; }
    const std::shared_ptr<Store>& sharedStore() const { return store_; }
    // The recorder playing now (a test may put in its own).
    static engine::AudioRecorder& audio();
    // Null when made without one, or after the test took it down.
    std::unique_ptr<engine::Runtime> runtime;

    // Every log line since the world was made, and the errors among them.
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    // Links the game asked to open.
    std::vector<std::string> links;

    // A new active object at the top of the scene (or under parent) holding a T.
    template <class T>
    static T* Add(const std::string& name, engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent)->template AddComponent<T>();
    }
    // The constants table the ConstantParam manager reads, from name-value pairs.
    static void UseConstants(const std::vector<std::pair<std::string, float>>& values);

    bool Logged(const std::string& part) const;
    bool ErrorLogged(const std::string& part) const;
    static int CountEffects(const std::string& clip);

  private:
    std::shared_ptr<Store> store_;
    int logListener_ = 0;
};
