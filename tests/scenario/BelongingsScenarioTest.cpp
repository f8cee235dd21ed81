// What the player owns across a quit and a launch: items granted and
// equipped, places opened by the day change (with their banners and the
// shop stock they bring), collection entries with their analytics events,
// all found again after the next launch, and readable by the save tool.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/GameDriver.h"
#include "core/AnalyticsLog.h"
#include "core/DayManager.h"
#include "core/GameManager.h"
#include "engine/Clock.h"
#include "engine/SqliteStore.h"
#include "items/BagManager.h"
#include "items/CollectionManager.h"
#include "items/ItemManager.h"
#include "outing/PlaceManager.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"
#include "visitors/CharacterManager.h"

namespace {

// Ids of the game's tables.
constexpr int kRamune = 0;         // FOOD, consumable, 20 minutes
constexpr int kBicycle = 12;       // TOOL, permanent, SPEED
constexpr int kCamera = 21;        // TOOL, permanent
constexpr int kMagicalClock = 28;  // never an owned entry
constexpr int kCove = 10;          // 入江の秘密基地
constexpr int kCamp = 16;          // 狸山キャンプ場, far
constexpr int kYamawaro = 11;      // locked at start
constexpr int kBaseWord = 27;      // the cove's item
constexpr int kCampGuide = 30;     // the camp's item
constexpr int kFriends = 24;       // the friends item
const int kFarItems[] = {6, 16, 20};

// What the bag screen, the lottery, the results and the night would do.
void PlayADay() {
    ItemManager& items = ItemManager::instance();
    BagManager& bag = BagManager::instance();
    items.AddItem(kRamune, 3);
    items.AddItem(kBicycle, 1);
    items.AddItem(kCamera, 1);
    items.AddItem(kMagicalClock, 2);
    bag.Add(0, kRamune);
    items.ConsumeItem(kRamune);
    bag.Add(2, kBicycle);
    items.ConsumeItem(kBicycle);

    PlaceManager& places = PlaceManager::instance();
    places.AddPlaceList(kCove);
    places.AddPlaceList(kCamp);
    CharacterManager::instance().AddCharacterList(kYamawaro);
    CollectionManager::instance().AddCollection(3);
    CollectionManager::instance().AddCollection(31);
    // The night's tap starts the next day, which commits the unlocks.
    DayManager::instance().SetNextDay();
}

TEST(BelongingsScenario, GrantsEquipsAndUnlocksAreAllFoundAgainAfterALaunch) {
    TempDir dir;
    const auto log = std::make_shared<AnalyticsLog>(dir.path() / AnalyticsLog::kFileName);
    AnalyticsService::Install(log);
    GameHarness game;
    ASSERT_TRUE(game.Launch());
    // A first start: one of each of the eight foods.
    EXPECT_EQ(game.Value("/items/itemList").size(), 8u);
    EXPECT_EQ(game.Value("/items/isInShop/" + std::to_string(kCampGuide)), false);
    const int clocks = GameManager::instance().nowMagicClock;

    PlayADay();
    EXPECT_EQ(game.Value("/banners/addInfoList/0"),
              nlohmann::ordered_json({{"type", "CHAR"}, {"id", kYamawaro}}));
    EXPECT_EQ(game.Value("/banners/addInfoList/1"),
              nlohmann::ordered_json({{"type", "PLACE"}, {"id", kCove}}));

    ASSERT_TRUE(game.Relaunch());
    const auto dump = game.Dump();
    const auto& owned = dump["items"]["itemList"];
    std::map<int, int> numbers;
    for (const auto& entry : owned) numbers[entry["id"]] = entry["number"];
    EXPECT_EQ(numbers.at(kRamune), 3);  // 1 + 3, one put in the bag
    EXPECT_EQ(numbers.at(kBicycle), 1);
    EXPECT_EQ(numbers.at(kCamera), 1);
    EXPECT_FALSE(numbers.contains(kMagicalClock));
    EXPECT_EQ(dump["GameManager"]["nowMagicClock"], clocks + 2);

    EXPECT_EQ(dump["bag"]["bagItemList"][0]["id"], kRamune);
    EXPECT_EQ(dump["bag"]["bagItemList"][2]["id"], kBicycle);
    EXPECT_EQ(dump["bag"]["bagItemList"][4]["type"], "SECRET");

    EXPECT_EQ(dump["places"]["visitableList"][kCove], true);
    EXPECT_EQ(dump["places"]["visitableList"][kCamp], true);
    EXPECT_EQ(dump["places"]["addPlaceListForMenu"], nlohmann::ordered_json({kCove, kCamp}));
    EXPECT_TRUE(dump["places"]["addPlaceList"].empty());
    for (int id : {kBaseWord, kCampGuide, kFriends}) {
        EXPECT_EQ(dump["items"]["isInShop"][id], true) << id;
        EXPECT_EQ(dump["items"]["isNew"][id], true) << id;
    }
    for (int id : kFarItems) EXPECT_EQ(dump["items"]["isInShop"][id], true) << id;

    EXPECT_EQ(dump["collections"]["collectionCount"][3], 1);
    EXPECT_EQ(dump["collections"]["collectionCount"][31], 1);
    EXPECT_EQ(dump["collections"]["num"], 2);
    // The map's new mark waits for the notices.
    EXPECT_EQ(game.Value("/objects/Canvas-Footer~1Icon_map~1mapNew/active"), true);

    std::ifstream events(log->file());
    std::vector<std::string> names;
    for (std::string line; std::getline(events, line);) {
        names.push_back(nlohmann::json::parse(line).at("name"));
    }
    EXPECT_EQ(names, std::vector<std::string>{"collection_1"});
    AnalyticsService::Install(nullptr);
}

// The save tool's dump lines by key.
std::map<std::string, nlohmann::json> SaveToolDump(const std::filesystem::path& save) {
    const std::string command = std::string("'") +
                                MISESAKI_BINARY_DIR "/tools/savetool/savetool' dump '" +
                                save.string() + "' 2>&1";
    std::map<std::string, nlohmann::json> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    std::string out;
    char chunk[4096];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) out.append(chunk, n);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) {
        const auto parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_object() && parsed.contains("key")) lines[parsed["key"]] = parsed;
    }
    return lines;
}

TEST(BelongingsScenario, TheSaveToolDecodesEveryKeyOfTheBelongings) {
    TempDir dir;
    const auto save = dir.path() / "save.db";
    {
        GameDriver driver([save] { return std::shared_ptr(engine::SqliteStore::Open(save)); });
        engine::Clock::SetDateTime(GameHarness::DefaultStart());
        driver.Launch();
        PlayADay();
        driver.Quit();
        engine::Clock::UseRealTime();
    }
    const auto lines = SaveToolDump(save);
    for (const char* key :
         {"itemList", "itemIsNew", "itemIsInShop", "bagItemList", "equipItemPlaceList",
          "collectionCount", "collectionNew", "placeOdekakeEventCount", "visitableList",
          "addPlaceList", "addPlaceListForMenu"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(lines.contains(key));
        EXPECT_TRUE(lines.at(key).contains("decoded"));
    }
    EXPECT_EQ(lines.at("itemList")["decoded"]["type"], "List<ITEM>");
    EXPECT_EQ(lines.at("itemList")["decoded"]["value"][0],
              nlohmann::json::parse(R"({"id":0,"number":3})"));
    EXPECT_EQ(lines.at("bagItemList")["decoded"]["value"][2],
              nlohmann::json::parse(R"({"type":"TOOL","id":12,"isLock":false})"));
    EXPECT_EQ(lines.at("equipItemPlaceList")["decoded"]["value"],
              nlohmann::json(std::vector<std::string>(6, "NONE")));
    EXPECT_EQ(lines.at("addPlaceListForMenu")["decoded"]["value"], nlohmann::json({10, 16}));
}

}  // namespace
