#pragma once
// Plays the game the way a player and the platform would, one step at a
// time: launching, frames of 1/30 s, taps on named objects through the real
// input path, going to the background, moving the wall clock, quitting. The
// headless runner and the test harness both drive the game through it.
//
// Between a quit and the next launch the app does not exist: no runtime, no
// scene, the store closed. A launch opens the store again (the same file or
// the same memory) and starts the scene afresh.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/KeyValueStore.h"
#include "engine/StateDump.h"
#include "engine/Vector2.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

// A step that cannot be taken: no app running, a scene or object that does
// not exist, a save that cannot be opened. The message says which.
class DriverError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class GameDriver {
  public:
    static constexpr float kFrameSeconds = 1.0f / 30.0f;
    static constexpr const char* kGameScene = "main";
    static constexpr const char* kTitleScene = "top";
    // What a player taps on the title to start.
    static constexpr const char* kTitleTapArea = "Canvas-title/DocumentRoot/BUTTON_start";
    // The longest the game scene may take to come up after the tap.
    static constexpr double kTitleWaitSeconds = 20;

    // Opens the store for a launch; may throw engine::StoreError.
    using StoreOpener = std::function<std::shared_ptr<engine::KeyValueStore>()>;

    // Makes every layer's components, scene calls and dump sections known,
    // from the bottom up: a higher layer plugs into the slots of those
    // below. Doing it again changes nothing.
    static void RegisterComponents();

    explicit GameDriver(StoreOpener openStore);
    // Takes a running app down without a quit notification, as a crash would.
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Scenes come from this folder instead of data/scenes.
    void SetSceneFolder(std::filesystem::path folder) { sceneFolder_ = std::move(folder); }

    bool running() const { return runtime_ != nullptr; }
    engine::KeyValueStore* store() const { return store_.get(); }

    // Starts the app on that scene directly.
    void Launch(const std::string& scene = kGameScene);
    // Starts the app as a player does: the title, a tap that skips its logo
    // while it shows, a tap that starts the game, and the game scene once it
    // has come up.
    void LaunchFromTitle();
    // From the title on screen (after a launch, or the way back from the
    // game or an ending), taps through to the game as a player does.
    void StartFromTitle();
    // Whether a first start runs the help and the tour (the window game
    // always does). Off by default, so that tests and tools play a new game
    // past it unless they ask for it; takes effect at the next launch.
    void SetFirstStartTour(bool on) { firstStartTour_ = on; }
    bool firstStartTour() const { return firstStartTour_; }
    void Frames(int count);
    // Frames for `seconds` of game time (rounded to whole frames).
    void Wait(double seconds);
    // A press, a frame, a release and a frame at the centre of the object at
    // path (a name or "Top/Child/Leaf"), which must be active.
    void Tap(std::string_view path);
    // Pointer events at a design-canvas point, each followed by one frame.
    void Press(engine::Vector2 point);
    void Release(engine::Vector2 point);
    void Move(engine::Vector2 point);
    void Back();
    void Away(double seconds);
    void AdvanceClock(double seconds);
    // The quit notification (the game saves), then the app is gone.
    void Quit();
    void Seed(std::uint32_t seed);
    // Opens the conversation of an event row on the story screen, as the
    // outing results do, or as the character detail reads one again; its
    // close button hides the screen.
    void OpenStory(int row, bool isReadBackStory);
    // Plays ending 0 (good) or 1 (normal) again, as the character detail
    // does: nothing of the game changes.
    void ReplayEnding(int id);

    // The state dump: the engine's part (running, scene, objects by path with
    // their active flags, frame count and times) and every registered section.
    engine::StateDump::Json Dump() const;

    // The active object at path, or a DriverError.
    engine::GameObject& Find(std::string_view path) const;

  private:
    void RequireRunning(const char* step) const;
    static void RequireClockMove(const char* step, double seconds);
    void Step();
    void TearDown();
    static void AddEngineState(engine::StateDump::Json& dump, bool running);

    StoreOpener openStore_;
    bool firstStartTour_ = false;
    std::optional<std::filesystem::path> sceneFolder_;
    std::shared_ptr<engine::KeyValueStore> store_;
    std::unique_ptr<engine::Runtime> runtime_;
};
