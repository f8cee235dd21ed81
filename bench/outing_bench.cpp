// The outing's two heavy moments, on the game scene with the design data:
// planning one outing with a full bag (two time foods, a place-tag tool,
// the town map, a character's secret item and a destination) with every
// place open, target under 50 us; and the time away of the longest day,
// 7199 simulated seconds of departure checks, target under 1 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/CoreComponents.h"
#include "core/DayManager.h"
#include "core/TimeManager.h"
#include "engine/Debug.h"
#include "engine/MemoryStore.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Tweens.h"
#include "items/BagManager.h"
#include "items/ItemComponents.h"
#include "outing/OdekakeManager.h"
#include "outing/OutingComponents.h"
#include "outing/PlaceManager.h"
#include "ui/UiComponents.h"
#include "visitors/VisitorComponents.h"

namespace {

// Rows of the item table: far and sea foods, diving goggles (SEA), the town
// map (NON_VISIT), the shell (さやか) and the beach map (a destination).
constexpr int kFullBag[BagManager::BAGMAX] = {6, 7, 15, 17, 23, 26};

class Outing {
  public:
    Outing() {
        engine::Debug::SetEcho(false);
        CoreComponents::Register();
        ItemComponents::Register();
        VisitorComponents::Register();
        OutingComponents::Register();
        UiComponents::Register();
        engine::PlayerPrefs::SetStore(&store_);
        runtime_ = std::make_unique<engine::Runtime>();
        loaded_ = engine::SceneManager::LoadScene("main");
        if (!loaded_) return;
        runtime_->Step(1.0f / 30.0f);
        PlaceManager& places = PlaceManager::instance();
        for (int p = 0; p < static_cast<int>(places.visitableList.size()); ++p) {
            places.OnVisitable(p);
        }
    }
    ~Outing() {
        runtime_.reset();
        engine::Tweens::KillAll();
        engine::PlayerPrefs::SetStore(nullptr);
    }
    bool ready() const { return loaded_; }

    void FillBag() {
        BagManager& bag = BagManager::instance();
        for (int slot = 0; slot < BagManager::BAGMAX; ++slot) bag.Add(slot, kFullBag[slot]);
        bag.InitEquipItemPlaceList();
        bag.SetEquipItemPlaceList();
    }

  private:
    engine::MemoryStore store_;
    std::unique_ptr<engine::Runtime> runtime_;
    bool loaded_ = false;
};

void BM_PlanOneOutingWithAFullBag(benchmark::State& state) {
    Outing game;
    if (!game.ready()) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    game.FillBag();
    OdekakeManager& outing = OdekakeManager::instance();
    BagManager& bag = BagManager::instance();
    engine::Random::InitState(1);
    size_t stops = 0;
    for (auto _ : state) {
        outing.InitParam();
        std::fill(outing.isLotteryOdekakeEvent.begin(), outing.isLotteryOdekakeEvent.end(), false);
        const int budget = bag.GetEquipItemTimeSum(DayManager::baseDayTime);
        benchmark::DoNotOptimize(outing.OdekakeSearch(budget));
        stops += outing.placeList.size();
    }
    state.counters["stops"] =
        benchmark::Counter(static_cast<double>(stops) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PlanOneOutingWithAFullBag)->Unit(benchmark::kMicrosecond);

// Every check of the day is refused (results wait), so the whole rest of
// the day is walked second by second.
void BM_AbsenceOfTheLongestDay(benchmark::State& state) {
    Outing game;
    if (!game.ready()) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    OdekakeManager& outing = OdekakeManager::instance();
    DayManager& day = DayManager::instance();
    day.time = 0;
    outing.Save();  // the whole day was left at the save
    day.time = DayManager::baseDayTime;
    TimeManager::instance().sleepSec = 7 * 24 * 3600.0;
    outing.isOutMago = false;
    outing.odekakeResultWait = true;
    for (auto _ : state) {
        outing.time = 0;
        outing.OdekakeLoad();
        benchmark::DoNotOptimize(outing.probCount);
    }
}
BENCHMARK(BM_AbsenceOfTheLongestDay)->Unit(benchmark::kMicrosecond);

}  // namespace
