// The return to the game scene after days away: the game goes to the
// background (it saves), the wall clock moves on, and the return credits the
// time away to the real-time clock, the day and every executor of the scene
// (the visitor spawner on its 30 s span among them). Only the return is
// timed; it runs through the game's own path (GameManager's resume, then the
// Resume phase of every participant). The counters show that it did: the
// seconds the clock credited and the visitors at the shop afterwards.
// Target: median under 1 ms after 1, 7 and 365 days.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/GameDriver.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "visitors/CharacterManager.h"

namespace {

constexpr double kDay = 24 * 3600.0;

void BM_ReturnAfterDays(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Clock::SetDateTime({2026, 8, 1, 10, 0, 0});
    engine::Random::InitState(1);
    auto store = std::make_shared<engine::MemoryStore>();
    GameDriver driver([store] { return store; });
    try {
        driver.Launch();
        driver.Wait(1.0);
    } catch (const DriverError& e) {
        return state.SkipWithError(e.what());
    }
    const double away = static_cast<double>(state.range(0)) * kDay;
    // Each return starts from the same moment: a year at a time, the clock
    // would soon run past its last year and credit nothing.
    const std::int64_t start = engine::Clock::NowTicks();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Clock::SetTicks(start);
        engine::Application::NotifyPause(true);
        engine::Clock::Advance(away);
        state.ResumeTiming();
        engine::Application::NotifyPause(false);
    }
    const TimeManager* clock = TimeManager::FindInstance();
    state.counters["credited_s"] = clock ? clock->GetSleepSec() : -1.0;
    state.counters["visitors"] = CharacterManager::instance().GetNowCreateChraNum();
    driver.Quit();
    engine::Clock::UseRealTime();
}
BENCHMARK(BM_ReturnAfterDays)
    ->ArgName("days")
    ->Arg(1)
    ->Arg(7)
    ->Arg(365)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
