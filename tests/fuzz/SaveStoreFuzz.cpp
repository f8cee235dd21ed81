// Feeds a whole damaged store to the game: a played save whose keys the
// input deletes, retypes, rewrites or corrupts byte by byte, then the full
// start-up load, the save on quit, a second launch and a second save. The
// game must neither crash nor trip a sanitizer, and every key the input left
// alone that play cannot change must come out of both saves unchanged.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "core/DayManager.h"
#include "core/GameManager.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "visitors/CharacterManager.h"

namespace {

using Store = engine::MemoryStore;

std::shared_ptr<Store>& Current() {
    static std::shared_ptr<Store> store;
    return store;
}

GameDriver& Driver() {
    static GameDriver driver([] { return Current(); });
    return driver;
}

void Start(const std::shared_ptr<Store>& store) {
    engine::Clock::SetDateTime({2026, 8, 1, 10, 0, 0});
    engine::Random::InitState(1);
    Current() = store;
    Driver().Launch();
}

// A summer under way, saved by quitting: counts, met characters, a later
// day, visitors at the shop.
const Store& Played() {
    static const Store played = [] {
        auto store = std::make_shared<Store>();
        Start(store);
        GameManager::instance().nowCoin = 480;
        GameManager::instance().nowLotteryTicket = 25;
        GameManager::instance().nowMagicClock = 7;
        for (int id = 0; id < 9; ++id) CharacterManager::instance().charaInfoList[id].isGet = true;
        DayManager::instance().day = 12;
        DayManager::instance().loopCount = 2;
        Driver().Wait(70);
        Driver().Quit();
        return *store;
    }();
    return played;
}

// Every key a played save holds, the ones the input picks from.
std::vector<std::string> Keys() {
    std::vector<std::string> keys = {
        "LastSave",
        "gameManager_nowCoin",
        "gameManager_nowLotteryTicket",
        "gameManager_nowMagicalClock",
        "TimeManagertime",
        "dayManager_time",
        "dayManager_day",
        "dayManager_isNightEvent",
        "dayManager_gameEndTime",
        "dayManager_loopCount",
        "dayManager_isBackDate",
        "charaInfoList",
        "addCharacterList",
        "addCharacterListForMenu",
        "characterIsNew",
    };
    for (int i = 0; i < 12; ++i) keys.push_back("createCharaList_charaID" + std::to_string(i));
    for (const char* owner : {"CharaCreateExecObj", "ClockWaitExec"}) {
        for (const char* field :
             {"execSpan", "isActive", "time", "durationTime.Day", "durationTime.Hour",
              "durationTime.Min", "durationTime.Sec", "activateTime.Day", "activateTime.Hour",
              "activateTime.Min", "activateTime.Sec", "totalTime", "elapsedTime", "duration",
              "isLoop"}) {
            keys.push_back(std::string(owner) + field);
        }
    }
    return keys;
}

// Keys that nothing but their own damage can change in a launch and a quit.
const char* const kSteady[] = {
    "gameManager_nowLotteryTicket", "gameManager_nowMagicalClock",
    "dayManager_loopCount",         "characterIsNew",
    "addCharacterListForMenu",
};

// What a stored value is, to compare two stores.
std::string Stored(const Store& store, const std::string& key) {
    const auto type = store.TypeOf(key);
    if (!type) return "absent";
    switch (*type) {
        case Store::Type::Int:
            return "int " + std::to_string(store.GetInt(key));
        case Store::Type::Float:
            return "float " + std::to_string(store.GetFloat(key));
        case Store::Type::String:
            return "text " + store.GetString(key);
    }
    return "?";
}

void Damage(FuzzedDataProvider& input, Store& store, const std::vector<std::string>& keys,
            std::set<std::string>& touched) {
    while (input.remaining_bytes() > 0) {
        const size_t pick = input.ConsumeIntegralInRange<size_t>(0, keys.size());
        const std::string key =
            pick < keys.size() ? keys[pick] : input.ConsumeRandomLengthString(24);
        touched.insert(key);
        switch (input.ConsumeIntegralInRange(0, 4)) {
            case 0:
                store.DeleteKey(key);
                break;
            case 1:
                store.SetInt(key, input.ConsumeIntegral<int>());
                break;
            case 2:
                store.SetFloat(key, input.ConsumeFloatingPoint<float>());
                break;
            case 3:
                store.SetString(key, input.ConsumeRandomLengthString(64));
                break;
            case 4: {
                // A stored text with some of its characters changed: damaged
                // Base64, messages and numbers that still half parse.
                std::string text = store.GetString(key);
                const int edits = input.ConsumeIntegralInRange(1, 4);
                for (int i = 0; i < edits && !text.empty(); ++i) {
                    const size_t at = input.ConsumeIntegralInRange<size_t>(0, text.size() - 1);
                    text[at] = input.ConsumeIntegral<char>();
                }
                store.SetString(key, text);
                break;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
    engine::Debug::SetDebugBuild(false);
    Played();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> keys = Keys();
    FuzzedDataProvider input(data, size);
    auto store = std::make_shared<Store>(Played());
    std::set<std::string> touched;
    Damage(input, *store, keys, touched);

    // Launch, quit (the save), launch again and quit again.
    for (int round = 0; round < 2; ++round) {
        try {
            Start(store);
            Driver().Quit();
        } catch (const DriverError&) {
            // The driver refuses a step; the game itself did not fail.
            if (Driver().running()) Driver().Quit();
        }
    }
    for (const char* key : kSteady) {
        if (touched.contains(key)) continue;
        if (Stored(*store, key) != Stored(Played(), key)) std::abort();
    }
    return 0;
}
