// One frame of the shop front at its busiest: the game scene with every
// create point occupied and 500 coins in the air, stepped at 1/30 s.
// Target: under 1 ms a frame (see the median of the repetitions).

#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameDriver.h"
#include "core/ConstantParam.h"
#include "core/TableLoader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MemoryStore.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "visitors/CharacterManager.h"
#include "visitors/coinManager.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr size_t kDrops = 500;

class BusyShop {
  public:
    BusyShop() {
        engine::Debug::SetEcho(false);
        GameDriver::RegisterComponents();
        engine::PlayerPrefs::SetStore(&store_);
        runtime_ = std::make_unique<engine::Runtime>();
        loaded_ = engine::SceneManager::LoadScene("main");
        if (!loaded_) return;
        runtime_->Step(kFrame);
        FillEveryPoint();
        TopUpDrops();
    }
    ~BusyShop() {
        runtime_.reset();
        engine::Tweens::KillAll();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    bool ready() const { return loaded_; }
    int visitors() const { return CharacterManager::instance().GetNowCreateChraNum(); }
    size_t drops() const { return coinManager::instance().coinList.size(); }

    // New drops start on an untimed frame, so the timed one sees them flying.
    void TopUpDrops() {
        coinManager& coins = coinManager::instance();
        if (coins.coinList.size() >= kDrops) return;
        while (coins.coinList.size() < kDrops) coins.CreateCoin({0.0f, -200.0f, 0.0f});
        runtime_->Step(kFrame);
    }
    void Frame() { runtime_->Step(kFrame); }

  private:
    // Lets the locked characters in and every point fill.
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
    }

    engine::MemoryStore store_;
    std::unique_ptr<engine::Runtime> runtime_;
    bool loaded_ = false;
};

void BM_ShopFrontFrame(benchmark::State& state) {
    BusyShop shop;
    if (!shop.ready()) {
        state.SkipWithError("the game scene does not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        shop.TopUpDrops();
        state.ResumeTiming();
        shop.Frame();
    }
    state.counters["visitors"] = shop.visitors();
    state.counters["drops"] = static_cast<double>(shop.drops());
}

BENCHMARK(BM_ShopFrontFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
