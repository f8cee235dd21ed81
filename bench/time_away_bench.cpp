// The load that credits a week away: the real-time clock measures the gap,
// the day clock moves to the day's end and every executor of the game scene
// catches up on its missed spans (the visitor spawner every three minutes,
// the outing timer and the clock button's wait). Target: under 1 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/ConstantParam.h"
#include "core/DayManager.h"
#include "core/ExecManager.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "core/TimeManager.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MemoryStore.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"

namespace {

constexpr double kWeek = 7 * 24 * 3600.0;

struct Executor {
    const char* name;
    ExecManager::TIME duration;
    ExecManager::TIME span;
    bool loop;
};

// What the game scene runs: visitors keep coming, an outing is under way,
// the clock button waits.
constexpr Executor kExecutors[] = {
    {"VisitorExec", {0, 1, 0, 0}, {0, 0, 3, 0}, true},
    {"OdekakeExec", {0, 0, 60, 0}, {0, 0, 60, 0}, false},
    {"MagicalClockExec", {0, 0, 30, 0}, {0, 0, 30, 0}, false},
};

class WeekAway {
  public:
    WeekAway() {
        engine::Debug::SetEcho(false);
        engine::PlayerPrefs::SetStore(&store_);
        engine::Clock::SetDateTime({2026, 8, 1, 10, 0, 0});
        engine::Clock::SetFollowsFrames(false);
        Add<SaveManager>("SaveManager");
        auto constants = std::make_shared<Entity_ConstantParam>();
        constants->list.push_back({"dayMax", 31, ""});
        Add<ConstantParam>("ConstantParam")->SetTable(constants);
        Add<GameManager>("GameManager");
        clock_ = Add<TimeManager>("TimeManager");
        days_ = Add<DayManager>("DayManager");
        for (const Executor& e : kExecutors) {
            ExecManager* exec = Add<ExecManager>(e.name);
            exec->SetParam(0, e.duration, e.span, e.loop);
            exec->Init(0, true);
            exec->execFromLoad.AddListener([this] { ++caughtUp_; });
            executors_.push_back(exec);
        }
        days_->time = 1000;
        clock_->Save();
        days_->Save();
        for (ExecManager* exec : executors_) exec->Save();
        engine::Clock::Advance(kWeek);
    }
    ~WeekAway() { engine::Clock::UseRealTime(); }

    // What the return from the background loads, in the game's order.
    void Load() {
        clock_->Load();
        days_->Load();
        for (ExecManager* exec : executors_) exec->Load();
    }
    long long caughtUp() const { return caughtUp_; }

  private:
    template <class T>
    T* Add(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    engine::MemoryStore store_;
    engine::Runtime runtime_;
    TimeManager* clock_ = nullptr;
    DayManager* days_ = nullptr;
    std::vector<ExecManager*> executors_;
    long long caughtUp_ = 0;
};

void BM_LoadAfterAWeekAway(benchmark::State& state) {
    WeekAway game;
    for (auto _ : state) game.Load();
    // Each load replays the same week from the same saved state.
    state.counters["caughtUpPerLoad"] =
        static_cast<double>(game.caughtUp()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoadAfterAWeekAway)->Unit(benchmark::kMicrosecond);

}  // namespace
