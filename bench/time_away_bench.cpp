// The return to the game scene after days away: the game goes to the
// background (it saves), the wall clock moves on, and the return credits the
// time away to the real-time clock, the day and every executor of the scene
// (the visitor spawner on its 30 s span among them). Only the return is
// timed. Target: median under 1 ms after 7 and after 365 days.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameDriver.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"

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
    for (auto _ : state) {
        state.PauseTiming();
        engine::Application::NotifyPause(true);
        engine::Clock::Advance(away);
        state.ResumeTiming();
        engine::Application::NotifyPause(false);
    }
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
