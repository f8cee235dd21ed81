// The game's own save and load of a late-game state, on a save file: every
// character met and standing at the front, coins and tickets near their caps,
// late in the summer's second pass.
//
// BM_AllSave: GameManager::AllSave, the write of every key and the commit
//   that makes it durable. Target: median under 2 ms besides the commit's
//   own sync (BM_Commit shows that part alone).
// BM_AllLoad: GameManager::AllLoad from that file. Target: median under 2 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameDriver.h"
#include "core/ConstantParam.h"
#include "core/DayManager.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "core/TableLoader.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SqliteStore.h"
#include "visitors/Chara.h"
#include "visitors/CharacterManager.h"

namespace {

// The game on a save file of its own in the temporary folder.
class LateGame {
  public:
    LateGame()
        : folder_(std::filesystem::temp_directory_path() /
                  ("misesaki-save-bench-" + std::to_string(::getpid()))),
          driver_(
              [this] { return std::shared_ptr(engine::SqliteStore::Open(folder_ / "save.db")); }) {
        engine::Debug::SetEcho(false);
        engine::Clock::SetDateTime({2026, 8, 1, 10, 0, 0});
        engine::Random::InitState(1);
        std::filesystem::create_directories(folder_);
        try {
            driver_.Launch();
            driver_.Wait(1.0);
            Advance();
        } catch (const DriverError& e) {
            error_ = e.what();
        }
    }
    ~LateGame() {
        if (driver_.running()) driver_.Quit();
        engine::Clock::UseRealTime();
        std::filesystem::remove_all(folder_);
    }
    const std::string& error() const { return error_; }
    GameManager& game() { return GameManager::instance(); }

  private:
    void Advance() {
        GameManager& game = GameManager::instance();
        game.nowCoin = 98765;
        game.nowLotteryTicket = 42;
        DayManager& days = DayManager::instance();
        days.day = 27;
        days.loopCount = 2;
        days.time = 4321.5f;
        auto constants =
            std::make_shared<Entity_ConstantParam>(*TableLoader::Get<Entity_ConstantParam>());
        for (auto& row : constants->list) {
            if (row.name == "createCustomerMax") row.value = 100;
        }
        ConstantParam::instance().SetTable(constants);
        CharacterManager& roster = CharacterManager::instance();
        for (int id = 1; id < static_cast<int>(roster.charaInfoList.size()); ++id) roster.View(id);
        for (int i = 0; i < 1000; ++i) roster.CreateChara(true);
        driver_.Frames(1);
    }

    std::filesystem::path folder_;
    GameDriver driver_;
    std::string error_;
};

void BM_AllSave(benchmark::State& state) {
    LateGame late;
    if (!late.error().empty()) return state.SkipWithError(late.error().c_str());
    for (auto _ : state) late.game().AllSave();
}
BENCHMARK(BM_AllSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Commit(benchmark::State& state) {
    LateGame late;
    if (!late.error().empty()) return state.SkipWithError(late.error().c_str());
    SaveManager& save = SaveManager::instance();
    int coins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        save.Write("gameManager_nowCoin", ++coins);
        state.ResumeTiming();
        save.Flush();
    }
}
BENCHMARK(BM_Commit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_AllLoad(benchmark::State& state) {
    LateGame late;
    if (!late.error().empty()) return state.SkipWithError(late.error().c_str());
    late.game().AllSave();
    for (auto _ : state) {
        // The load restores the visitors a start finds none of.
        state.PauseTiming();
        for (Chara* visitor : engine::GameObject::FindObjectsOfType<Chara>()) visitor->Kill();
        state.ResumeTiming();
        late.game().AllLoad();
    }
}
BENCHMARK(BM_AllLoad)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
