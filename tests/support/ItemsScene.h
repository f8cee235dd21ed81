#pragma once
// A running engine holding the item, bag, collection and place managers over
// small tables the tests shape before Open(): an in-memory store, the game
// manager (its own start-up load kept out), "itemMax" 5, a recorder of the
// analytics events and of the banners queued, and a roster stand-in that
// answers which characters are locked.
//
// Items:  0 FOOD 60 min, 1 FOOD 90 min, 2 TOOL SPEED permanent, 3 TOOL SPEED,
//         4 MAGICALCLOCK (flagged for the shop), 5 友達, 6 FAR permanent,
//         7 "浜" (a place), 8 "さやか", 9 FOOD without time. 0-4 in the shop.
// Places: 0-3 home (3 closed), 4 浜 (open), 5 山 INSECT,FAR, 6 島 FAR,
//         7 森 NEAR,SEA,FAR, 8 病院 (weight and lottery -1, time 0), 9 川.
// Collections: 0-5 FOOD, 6-8 IKIMONO, 9-11 TAKARA PHOTO (12 rows by default).

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/AnalyticsService.h"
#include "core/Entity_CollectionParam.h"
#include "core/Entity_ItemParam.h"
#include "core/Entity_PlaceParam.h"
#include "core/Hooks.h"
#include "engine/MemoryStore.h"
#include "engine/Runtime.h"

class BagManager;
class CollectionManager;
class GameManager;
class ItemManager;
class PlaceManager;

class AnalyticsRecorder : public AnalyticsService {
  public:
    void LogEvent(const std::string& name, const Params&) override { names.push_back(name); }
    std::vector<std::string> names;
};

class ItemsScene : public testing::Test {
  protected:
    ItemsScene();
    ~ItemsScene() override;

    // Gives the managers their tables and loads them from the store.
    void Open();
    // Saves every manager, starts a fresh scene on the same store and opens it.
    void SaveAndReopen();
    void SetCollectionRows(int rows);

    bool Logged(const std::string& part) const;

    engine::MemoryStore store;
    std::unique_ptr<engine::Runtime> runtime;
    Entity_ItemParam items;
    Entity_PlaceParam places;
    Entity_CollectionParam collections;
    int itemMax = 5;
    // Characters the roster stand-in calls locked.
    std::set<std::string> locked = {"カッちゃん", "ドン", "さやか"};
    std::shared_ptr<AnalyticsRecorder> analytics;
    std::vector<std::pair<SlideBanner, int>> banners;
    std::vector<std::string> errors;

    GameManager* game = nullptr;
    ItemManager* item = nullptr;
    BagManager* bag = nullptr;
    CollectionManager* collection = nullptr;
    PlaceManager* place = nullptr;

  private:
    void Build();
    Slot<void(SlideBanner, int)>::Function previousBanner;
    int logListener = 0;
};
