// The cost of saving and loading a late-game save: every key the game keeps,
// at the sizes of a player deep into the summer (40 collection entries, 30
// items, 17 characters, 15 story sheets of 10 conversations, a 6-stop
// outing). Targets: the whole save (encoding and writing every key) and the
// read-back each under 2 ms; the durable flush is measured on its own.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveManager.h"
#include "engine/SqliteStore.h"

namespace {

using SaveRecords::ItemType;
using ITEM = SaveManager::ITEM;
using BagItem = SaveManager::BagItem;
using CharaInfoList = SaveManager::CharaInfoList;

constexpr int kPlaces = 18;
constexpr int kCharacters = 17;
constexpr int kCreatePoints = 14;
constexpr int kStorySheets = 15;
constexpr int kConversationsPerSheet = 10;
constexpr int kItems = 30;
constexpr int kCollections = 40;
constexpr int kOutingStops = 6;
constexpr int kBoxPrizes = 20;
const std::vector<std::string> kExecutors{"VisitorExec", "OdekakeExec", "AdExec"};
const std::vector<std::string> kExecutorFloats{"execSpan",         "time",
                                               "durationTime.Day", "durationTime.Hour",
                                               "durationTime.Min", "durationTime.Sec",
                                               "activateTime.Day", "activateTime.Hour",
                                               "activateTime.Min", "activateTime.Sec",
                                               "totalTime",        "elapsedTime",
                                               "duration"};

std::vector<bool> Flags(int count, int every) {
    std::vector<bool> flags;
    for (int i = 0; i < count; ++i) flags.push_back(i % every == 0);
    return flags;
}

std::vector<int> Counts(int count, int scale) {
    std::vector<int> counts;
    for (int i = 0; i < count; ++i) counts.push_back(i * scale % 97);
    return counts;
}

std::string Numbered(const std::string& prefix, int i) {
    return prefix + std::to_string(i);
}

// The state a late-game save holds, key by key.
struct LateGameState {
    std::vector<CharaInfoList> charas;
    List<ITEM> items;
    std::vector<BagItem> bag;
    std::vector<std::optional<BagItem>> outingBag;
    std::vector<std::string> effects{"NONE", "SEA", "NONE", "FISH", "NONE", "近所"};

    LateGameState() {
        for (int i = 0; i < kCharacters; ++i) {
            charas.push_back({i < 12, i * 40, i % 5, i >= 12, i % 4 == 0, i == 16});
        }
        for (int i = 0; i < kItems; ++i) items.push_back({i, 1 + i % 9});
        for (int i = 0; i < 6; ++i) {
            bag.push_back({static_cast<ItemType>(i / 2), i % 3 ? i + 10 : -1, i == 5});
            outingBag.emplace_back(BagItem{static_cast<ItemType>(i / 2), i + 3, false});
        }
    }
};

void WriteAll(SaveManager& save, const LateGameState& s) {
    save.Write("LastSave", false);
    save.Write("TimeManagertime", std::int64_t{638512345678901234});
    save.Write("gameManager_nowCoin", 98765);
    save.Write("gameManager_nowLotteryTicket", 42);
    save.Write("gameManager_nowMagicalClock", 3);
    save.Write("backTitle", false);
    save.Write("fromEnding", false);
    save.Write("AddMagicalClock", false);
    save.Write("dayManager_time", 4321.5f);
    save.Write("dayManager_day", 27);
    save.Write("dayManager_isNightEvent", false);
    save.Write("dayManager_gameEndTime", "2024/08/27 21:14:03");
    save.Write("dayManager_loopCount", 2);
    save.Write("dayManager_isBackDate", false);
    save.Write("bagItemList", s.bag);
    save.Write("equipItemPlaceList", s.effects);
    save.Write("charaInfoList", s.charas);
    for (int i = 0; i < kCreatePoints; ++i)
        save.Write(Numbered("createCharaList_charaID", i), i % 3 ? i : -1);
    save.Write("addCharacterList", List<int>{13, 14});
    save.Write("addCharacterListForMenu", List<int>{13});
    save.Write("characterIsNew", Flags(kCharacters, 4));
    save.Write("collectionCount", Counts(kCollections, 7));
    save.Write("collectionNew", Flags(kCollections, 6));
    save.Write("itemList", s.items);
    save.Write("itemIsNew", Flags(kItems, 5));
    save.Write("itemIsInShop", Flags(kItems, 2));
    save.Write("visitableList", Flags(kPlaces, 1));
    save.Write("placeOdekakeEventCount", Counts(kPlaces, 3));
    save.Write("addPlaceList", List<int>{16, 17});
    save.Write("addPlaceListForMenu", List<int>{16});
    for (const std::string& exec : kExecutors) {
        for (const std::string& field : kExecutorFloats) save.Write(exec + field, 12.5f);
        save.Write(exec + "isActive", true);
        save.Write(exec + "isLoop", true);
    }
    save.Write("isTodayCharaStoryEvent", Flags(kStorySheets, 3));
    for (int i = 0; i < kStorySheets; ++i) {
        save.Write(Numbered("storyInfoList_isGet", i), Flags(kConversationsPerSheet, 2));
        save.Write(Numbered("storyInfoList_isGetLoop", i), Flags(kConversationsPerSheet, 3));
        save.Write(Numbered("storyInfoList_isView", i), Flags(kConversationsPerSheet, 2));
    }
    save.Write("OdekakeManager_nowProb", 30);
    save.Write("OdekakeManager_probCount", 4);
    save.Write("OdekakeManager_time", 1800.0f);
    save.Write("OdekakeManager_isOutMago", true);
    save.Write("OdekakeManager_plaseList", List<int>{4, 6, 9, 11, 2, 15});
    save.Write("OdekakeManager_odekakeEventList", List<int>{12, 30, 41, 55, 8, 70});
    save.Write("OdekakeManager_odekakeCollectionId", List<int>{3, 17, 22});
    save.Write("OdekakeManager_storyCollectionId", List<int>{31});
    save.Write("odekakeBagItemList", s.outingBag);
    save.Write("OdekakeManager_storyEventParamCount", kOutingStops);
    for (int i = 0; i < kOutingStops; ++i) {
        const std::string n = std::to_string(i);
        save.Write("OdekakeManager_addChara" + n + "_0", i % 2 ? "null" : "ドン");
        for (const char* key :
             {"item", "itemNum", "afterOmoideEventId", "order", "collection", "dayEnd", "dayStart",
              "needPhotoPoint", "needOmoideEventId_Noon", "needOmoideEventId_Night", "storyId"}) {
            save.Write(std::string("OdekakeManager_") + key + n, i * 3);
        }
        save.Write("OdekakeManager_chara" + n, "さやか");
        save.Write("OdekakeManager_place" + n, "ひまわり畑");
        save.Write("OdekakeManager_imagePlace" + n, "LandIcon05");
        save.Write("OdekakeManager_needStoryEventId" + n, std::vector<int>{i, i + 100});
        save.Write("OdekakeManager_isNight_" + n, i == 5);
    }
    save.Write("OdekakeManager_odekakeCollectionCount", 3);
    save.Write("OdekakeManager_storyCollectionCount", 1);
    save.Write("OdekakeManager_odekakeResultWait", false);
    save.Write("OdekakeManager_odekakeEventCount", Counts(kOutingStops, 5));
    save.Write("OdekakeManager_isView", Flags(kOutingStops, 2));
    save.Write("OdekakeManager_isNightOmoideEvent", Flags(kOutingStops, 6));
    save.Write("timeSliderValue", 0.4f);
    save.Write("timeSliderMaxValue", 1.0f);
    save.Write("DayManager_GetRemainTime", 2879.0f);
    save.Write("odekakeResult_isNight", false);
    save.Write("odekakeResult_isResultEnd", true);
    save.Write("BoxGachaCount", kBoxPrizes);
    save.Write("BoxGachaIndex", 7);
    for (int i = 0; i < kBoxPrizes; ++i) save.Write(Numbered("BoxGachainBox", i), i % 4);
    save.Write("kujiManager_isPresentSelect", false);
    save.Write("kujiManager_getKujiId", 5);
    save.Write("kujiManager_getKujiIndex", 2);
    for (const char* key : {"isBGMPlay", "isSEPlay", "isPushNotifySend", "isOpenMagicalClockView",
                            "canOneMoreReview", "isKujiHelpView", "isCompleteCollection"}) {
        save.Write(key, true);
    }
    save.Write("LastSave", true);
}

void ReadAll(const SaveManager& save) {
    bool flag;
    int number;
    float real;
    std::int64_t ticks;
    std::string text;
    std::vector<bool> flags;
    std::vector<int> ints;
    std::vector<std::string> texts;
    List<int> list;
    List<ITEM> items;
    std::vector<BagItem> bag;
    std::vector<std::optional<BagItem>> outingBag;
    std::vector<CharaInfoList> charas;

    save.Read("LastSave", flag);
    save.Read("TimeManagertime", ticks);
    for (const char* key :
         {"gameManager_nowCoin", "gameManager_nowLotteryTicket", "gameManager_nowMagicalClock",
          "dayManager_day", "dayManager_loopCount", "OdekakeManager_nowProb",
          "OdekakeManager_probCount", "OdekakeManager_storyEventParamCount", "BoxGachaCount",
          "BoxGachaIndex", "kujiManager_getKujiId", "kujiManager_getKujiIndex",
          "OdekakeManager_odekakeCollectionCount", "OdekakeManager_storyCollectionCount"}) {
        save.Read(key, number);
    }
    for (const char* key :
         {"backTitle", "fromEnding", "AddMagicalClock", "dayManager_isNightEvent",
          "dayManager_isBackDate", "OdekakeManager_isOutMago", "OdekakeManager_odekakeResultWait",
          "odekakeResult_isNight", "odekakeResult_isResultEnd", "kujiManager_isPresentSelect",
          "isBGMPlay", "isSEPlay", "isPushNotifySend", "isOpenMagicalClockView", "canOneMoreReview",
          "isKujiHelpView", "isCompleteCollection"}) {
        save.Read(key, flag);
    }
    for (const char* key : {"dayManager_time", "OdekakeManager_time", "timeSliderValue",
                            "timeSliderMaxValue", "DayManager_GetRemainTime"}) {
        save.Read(key, real);
    }
    save.Read("dayManager_gameEndTime", text);
    save.Read("bagItemList", bag);
    save.Read("equipItemPlaceList", texts);
    save.Read("charaInfoList", charas);
    for (int i = 0; i < kCreatePoints; ++i)
        save.Read(Numbered("createCharaList_charaID", i), number);
    for (const char* key :
         {"addCharacterList", "addCharacterListForMenu", "addPlaceList", "addPlaceListForMenu",
          "OdekakeManager_plaseList", "OdekakeManager_odekakeEventList",
          "OdekakeManager_odekakeCollectionId", "OdekakeManager_storyCollectionId"}) {
        save.Read(key, list);
    }
    for (const char* key :
         {"characterIsNew", "collectionNew", "itemIsNew", "itemIsInShop", "visitableList",
          "isTodayCharaStoryEvent", "OdekakeManager_isView", "OdekakeManager_isNightOmoideEvent"}) {
        save.Read(key, flags);
    }
    for (const char* key :
         {"collectionCount", "placeOdekakeEventCount", "OdekakeManager_odekakeEventCount"}) {
        save.Read(key, ints);
    }
    save.Read("itemList", items);
    for (const std::string& exec : kExecutors) {
        for (const std::string& field : kExecutorFloats) save.Read(exec + field, real);
        save.Read(exec + "isActive", flag);
        save.Read(exec + "isLoop", flag);
    }
    for (int i = 0; i < kStorySheets; ++i) {
        save.Read(Numbered("storyInfoList_isGet", i), flags);
        save.Read(Numbered("storyInfoList_isGetLoop", i), flags);
        save.Read(Numbered("storyInfoList_isView", i), flags);
    }
    save.Read("odekakeBagItemList", outingBag);
    for (int i = 0; i < kOutingStops; ++i) {
        const std::string n = std::to_string(i);
        save.Read("OdekakeManager_addChara" + n + "_0", text);
        for (const char* key :
             {"item", "itemNum", "afterOmoideEventId", "order", "collection", "dayEnd", "dayStart",
              "needPhotoPoint", "needOmoideEventId_Noon", "needOmoideEventId_Night", "storyId"}) {
            save.Read(std::string("OdekakeManager_") + key + n, number);
        }
        save.Read("OdekakeManager_chara" + n, text);
        save.Read("OdekakeManager_place" + n, text);
        save.Read("OdekakeManager_imagePlace" + n, text);
        save.Read("OdekakeManager_needStoryEventId" + n, ints);
        save.Read("OdekakeManager_isNight_" + n, flag);
    }
    for (int i = 0; i < kBoxPrizes; ++i) save.Read(Numbered("BoxGachainBox", i), number);
    benchmark::DoNotOptimize(flags);
    benchmark::DoNotOptimize(charas);
}

// A save file of its own in the temporary folder, removed afterwards.
class BenchSave {
  public:
    BenchSave()
        : folder_(std::filesystem::temp_directory_path() /
                  ("misesaki-save-bench-" + std::to_string(::getpid()))),
          store_(engine::SqliteStore::Open(folder_ / "save.db")),
          save_(*store_) {}
    ~BenchSave() {
        store_.reset();
        std::filesystem::remove_all(folder_);
    }

    SaveManager& save() { return save_; }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::SqliteStore> store_;
    SaveManager save_;
};

void BM_SaveLateGame(benchmark::State& state) {
    BenchSave file;
    const LateGameState game;
    for (auto _ : state) WriteAll(file.save(), game);
}
BENCHMARK(BM_SaveLateGame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_FlushLateGame(benchmark::State& state) {
    BenchSave file;
    const LateGameState game;
    for (auto _ : state) {
        state.PauseTiming();
        WriteAll(file.save(), game);
        state.ResumeTiming();
        file.save().Flush();
    }
}
BENCHMARK(BM_FlushLateGame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_ReadLateGame(benchmark::State& state) {
    BenchSave file;
    WriteAll(file.save(), LateGameState());
    file.save().Flush();
    for (auto _ : state) ReadAll(file.save());
}
BENCHMARK(BM_ReadLateGame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
