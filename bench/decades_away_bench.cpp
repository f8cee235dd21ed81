// The launch of the game scene against a save whose time stamp says the game
// was last saved in the year 1 ("TimeManagertime" = 0, a damaged stamp that
// still parses: two thousand years away). The visitor spawner must catch up
// only as far as anything can still change, so this launch costs what one
// after a day away does. Target: under 50 ms.
//
// Each iteration opens the scene on a copy of the same save and runs its
// first frame (the start-up load); the teardown is not timed.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/CoreComponents.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/MemoryStore.h"
#include "engine/PlayerPrefs.h"
#include "engine/RendererHooks.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "ui/UiComponents.h"
#include "visitors/CharacterManager.h"
#include "visitors/VisitorComponents.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr std::int64_t kDay = 86400 * engine::Clock::kTicksPerSecond;

class Game {
  public:
    explicit Game(engine::MemoryStore& store) {
        engine::PlayerPrefs::SetStore(&store);
        runtime_ = std::make_unique<engine::Runtime>();
        if (!engine::SceneManager::LoadScene("main")) throw std::runtime_error("no scene main");
        runtime_->Step(kFrame);
    }
    ~Game() {
        runtime_.reset();
        engine::Tweens::KillAll();
        engine::PlayerPrefs::SetStore(nullptr);
    }
    void Quit() { engine::Application::NotifyQuit(); }

  private:
    std::unique_ptr<engine::Runtime> runtime_;
};

// A save made after some play: visitors at the shop, the spawner running.
engine::MemoryStore PlayedSave() {
    engine::MemoryStore store;
    Game game(store);
    for (int i = 0; i < 30 * 120; ++i) engine::Runtime::current().Step(kFrame);
    game.Quit();
    return store;
}

// arg: days away, 0 for a stamp of 0.
void BM_LaunchAfterTimeAway(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::RendererHooks::Install();
    CoreComponents::Register();
    VisitorComponents::Register();
    UiComponents::Register();
    engine::Clock::SetDateTime({2026, 8, 1, 10, 0, 0});
    engine::Clock::SetFollowsFrames(false);
    const engine::MemoryStore saved = PlayedSave();
    const std::int64_t now = engine::Clock::NowTicks();
    const std::int64_t days = state.range(0);
    const std::string stamp = days == 0 ? "0" : std::to_string(now - days * kDay);

    int visitors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::MemoryStore store = saved;
        store.SetString("TimeManagertime", stamp);
        engine::Clock::SetTicks(now);
        state.ResumeTiming();
        auto game = std::make_unique<Game>(store);
        state.PauseTiming();
        visitors = CharacterManager::instance().GetNowCreateChraNum();
        game.reset();
        state.ResumeTiming();
    }
    // The shop is as full after decades as after a day.
    state.counters["visitors"] = visitors;
    engine::Clock::UseRealTime();
}
BENCHMARK(BM_LaunchAfterTimeAway)
    ->ArgName("daysAway")
    ->Arg(1)
    ->Arg(365)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
