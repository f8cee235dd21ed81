#pragma once
// Plays the whole game in a test, the way a player would, through the same
// driver as the headless runner: an in-memory store that survives quitting
// and launching again, a settable wall clock, seeded random numbers, frames
// of 1/30 s and taps on objects by path through the real input path.
//
// A step that cannot be taken (no such object, the app not running) fails
// the current test and returns false.
//
//   GameHarness game;
//   ASSERT_TRUE(game.Launch());
//   game.Tap("Canvas-option/DocumentRoot/BUTTON_close");
//   EXPECT_EQ(game.Value("/coins"), 100);

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameDriver.h"
#include "engine/Clock.h"
#include "engine/MemoryStore.h"
#include "support/TestWorld.h"

class GameHarness {
  public:
    // The wall clock a harness starts at: 1 August 2026, 10:00.
    static engine::LocalDateTime DefaultStart();
    static constexpr std::uint32_t kDefaultSeed = TestWorld::kSeed;

    // Scenes from `scenes` (the game's data/scenes when empty).
    explicit GameHarness(std::filesystem::path scenes = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    bool Launch(const std::string& scene = GameDriver::kGameScene);
    bool Quit();
    // Quit (the game saves) and launch the same scene again on the same store.
    bool Relaunch();
    // From the title on screen, taps through to the game as a player does.
    bool StartFromTitle();
    bool running() const { return driver_.running(); }

    bool Frames(int count);
    bool Wait(double seconds);
    // Frames until done() holds or `limit` seconds of frames have run; the
    // seconds waited.
    double WaitUntil(const std::function<bool()>& done, double limit);
    bool Tap(std::string_view path);
    bool Press(engine::Vector2 point);
    bool Release(engine::Vector2 point);
    bool Move(engine::Vector2 point);
    bool Back();
    bool Away(double seconds);
    // The player's next step on the result window showing (a conversation
    // read to its end and closed, a memory, an entry, a reward...), then
    // settle seconds; false when no result window waits for a tap.
    bool TapResultWindow(double settle = 0.6);
    void AdvanceClock(double seconds);
    void SetClock(const engine::LocalDateTime& when);
    void Seed(std::uint32_t seed);
    // The development-build flag (release by default).
    void SetDevelopmentBuild(bool on);

    engine::StateDump::Json Dump() const { return driver_.Dump(); }
    // The dump's value at a JSON pointer ("/objects/Canvas~1Panel/active"),
    // null (and a test failure) when absent.
    engine::StateDump::Json Value(const std::string& pointer) const;
    // The active object at path, or null (and a test failure).
    engine::GameObject* Find(std::string_view path) const;

    engine::MemoryStore& store() { return world_.store(); }
    GameDriver& driver() { return driver_; }
    // Every error the engine log received since the harness was made.
    const std::vector<std::string>& loggedErrors() const { return world_.errors; }
    // Links the game asked to open; none is handed to the desktop.
    const std::vector<std::string>& openedLinks() const { return world_.links; }

  private:
    // The driver makes the runtime and hands the store over at each launch.
    TestWorld world_{{.runtime = false, .installStore = false}};
    GameDriver driver_;
    std::string lastScene_ = GameDriver::kGameScene;
};
