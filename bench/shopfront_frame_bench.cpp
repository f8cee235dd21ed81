// Frames of the real game scene, as a player's machine pays them.
//
// BM_BusiestFrame: every create point taken and 500 coins in the air, one
//   frame of 1/30 s: the logic, the draw list and SDL's software drawing at
//   640 x 1136 (what the window does without a GPU). Target: median under
//   3.3 ms, a tenth of the frame.
// BM_BusiestFrameLogic: the same frame without drawing, for comparison.
// BM_Coins/N: the logic of a frame with N coins in flight. Target: 2000 coins
//   under 1 ms, growing linearly (the fitted O(N) and its RMS).
// BM_IdleFrame: the scene a player leaves alone, logic and drawing of a
//   frame. Target: 0 allocations a frame (the allocations/frame counter).

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchAllocations.h"
#include "app/GameDriver.h"
#include "core/ConstantParam.h"
#include "core/TableLoader.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/RendererOffscreen.h"
#include "engine/Screen.h"
#include "visitors/CharacterManager.h"
#include "visitors/coinManager.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;

// The game scene launched as a player launches it, on a store in memory,
// with the screen at the design size.
class Shop {
  public:
    Shop() : driver_([this] { return store_; }) {
        engine::Debug::SetEcho(false);
        engine::Screen::SetSize(kWidth, kHeight);
        engine::Clock::SetDateTime({2026, 8, 1, 10, 0, 0});
        engine::Random::InitState(1);
        try {
            driver_.Launch();
            driver_.Wait(3.0);
        } catch (const DriverError& e) {
            error_ = e.what();
        }
    }
    ~Shop() {
        if (driver_.running()) driver_.Quit();
        engine::Clock::UseRealTime();
    }

    const std::string& error() const { return error_; }
    void Frame() { driver_.Frames(1); }
    int visitors() const { return CharacterManager::instance().GetNowCreateChraNum(); }
    size_t drops() const { return coinManager::instance().coinList.size(); }

    // Lets every character in and fills every create point.
    void FillEveryPoint() {
        auto constants =
            std::make_shared<Entity_ConstantParam>(*TableLoader::Get<Entity_ConstantParam>());
        for (auto& row : constants->list) {
            if (row.name == "createCustomerMax") row.value = 100;
        }
        ConstantParam::instance().SetTable(constants);
        CharacterManager& roster = CharacterManager::instance();
        for (int id = 1; id < static_cast<int>(roster.charaInfoList.size()); ++id) roster.View(id);
        const int points = static_cast<int>(roster.createCharaList.size());
        for (int i = 0; i < 1000 && roster.GetNowCreateChraNum() < points; ++i) {
            roster.CreateChara(true);
        }
        Frame();
    }

    // New drops start on an untimed frame, so the timed one sees them flying.
    void TopUpDrops(size_t count) {
        coinManager& coins = coinManager::instance();
        if (coins.coinList.size() >= count) return;
        while (coins.coinList.size() < count) coins.CreateCoin({0.0f, -200.0f, 0.0f});
        Frame();
    }

  private:
    std::shared_ptr<engine::MemoryStore> store_ = std::make_shared<engine::MemoryStore>();
    GameDriver driver_;
    std::string error_;
};

// The timed frame on its own, so that bench/callgrind_frames.sh counts the
// instructions of these frames only, not those of the frames that warm up.
[[gnu::noinline]] void TimedFrame(Shop& shop, engine::RendererOffscreen& screen) {
    shop.Frame();
    screen.DrawScenes();
}

void BM_BusiestFrame(benchmark::State& state) {
    Shop shop;
    if (!shop.error().empty()) return state.SkipWithError(shop.error().c_str());
    engine::RendererOffscreen screen(kWidth, kHeight);
    if (!screen.ok()) return state.SkipWithError("no software renderer");
    shop.FillEveryPoint();
    // Pictures are read and labels painted on the first frames; the shop
    // behind the visitors settles into the backdrop within two seconds.
    for (int i = 0; i < 60; ++i) {
        shop.TopUpDrops(500);
        shop.Frame();
        screen.DrawScenes();
    }
    for (auto _ : state) {
        state.PauseTiming();
        shop.TopUpDrops(500);
        state.ResumeTiming();
        TimedFrame(shop, screen);
    }
    state.counters["visitors"] = shop.visitors();
    state.counters["drops"] = static_cast<double>(shop.drops());
    state.counters["backdrop"] = static_cast<double>(screen.renderer().backdropItems());
}
BENCHMARK(BM_BusiestFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BusiestFrameLogic(benchmark::State& state) {
    Shop shop;
    if (!shop.error().empty()) return state.SkipWithError(shop.error().c_str());
    shop.FillEveryPoint();
    for (auto _ : state) {
        state.PauseTiming();
        shop.TopUpDrops(500);
        state.ResumeTiming();
        shop.Frame();
    }
    state.counters["visitors"] = shop.visitors();
}
BENCHMARK(BM_BusiestFrameLogic)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Coins(benchmark::State& state) {
    Shop shop;
    if (!shop.error().empty()) return state.SkipWithError(shop.error().c_str());
    const auto count = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        shop.TopUpDrops(count);
        state.ResumeTiming();
        shop.Frame();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Coins)
    ->Unit(benchmark::kMicrosecond)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Complexity(benchmark::oN);

void BM_IdleFrame(benchmark::State& state) {
    Shop shop;
    if (!shop.error().empty()) return state.SkipWithError(shop.error().c_str());
    engine::RendererOffscreen screen(kWidth, kHeight);
    if (!screen.ok()) return state.SkipWithError("no software renderer");
    // Caches fill and the first labels change on the first frames.
    for (int i = 0; i < 300; ++i) {
        shop.Frame();
        screen.DrawScenes();
    }
    const long long before = bench::Allocations();
    for (auto _ : state) TimedFrame(shop, screen);
    state.counters["allocations/frame"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
