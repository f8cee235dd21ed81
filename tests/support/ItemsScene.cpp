#include "ItemsScene.h"

#include "core/ConstantParam.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "items/BagManager.h"
#include "items/CollectionManager.h"
#include "items/ItemManager.h"
#include "outing/PlaceManager.h"

namespace {

template <class T>
T* AddTo(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

// The price and the added weight are 10 for each row, so rows differ only in what is passed here.
// A useNum of -1 marks a permanent item.
Entity_ItemParam::Param Item(const char* type, bool inShop, int useNum, const char* category,
                             int time) {
    Entity_ItemParam::Param p;
    p.TYPE = type;
    p.INSHOP = inShop;
    p.USENUM = useNum;
    p.PRICE = 10;
    p.CATEGORY = category;
    p.TIME = time;
    p.ADD_WEIGHT = 10;
    return p;
}

// The defaults for weight and lottery serve all rows but 病院, which passes -1 for both.
Entity_PlaceParam::Param Place(const char* name, std::vector<std::string> categories, int time,
                               bool visitable, bool home, int weight = 10, int lottery = 1) {
    Entity_PlaceParam::Param p;
    p.PLACE = name;
    p.WEIGHT = weight;
    p.CATEGORY = std::move(categories);
    p.TIME = time;
    p.VISITABLE = visitable;
    p.CROWN = {1, 0, 0};
    p.LOTTERY = lottery;
    p.IS_HOME = home;
    return p;
}

}  // namespace

ItemsScene::ItemsScene() {
    // Store, log listener and hooks go in before Build(), so that whatever the managers do while
    // being added already reaches them.
    engine::PlayerPrefs::SetStore(&store);
    engine::Debug::SetDebugBuild(false);
    logListener = engine::Debug::AddListener([this](engine::LogType type, const std::string& line) {
        if (type == engine::LogType::Error) errors.push_back(line);
    });
    analytics = std::make_shared<AnalyticsRecorder>();
    AnalyticsService::Install(analytics);
    // Plug returns the function it replaced, which the destructor puts back.
    previousBanner = Hooks::showBanner.Plug(
        [this](SlideBanner type, int id) { banners.emplace_back(type, id); });
    // The set is read at each query, so a test can lock or unlock a character at any moment.
    ItemManager::SetCharacterLockQuery(
        [this](const std::string& name) { return locked.contains(name); });

    // A row's position is its id, so new rows belong at the end. Row 7 carries the name of place 4
    // as its category, and row 8 a character from the locked set.
    items.list = {
        Item("FOOD", true, 1, "FOOD", 60),          Item("FOOD", true, 1, "FOOD", 90),
        Item("TOOL", true, -1, "SPEED", 0),         Item("TOOL", true, 1, "SPEED", 0),
        Item("SECRET", true, 1, "MAGICALCLOCK", 0), Item("SECRET", false, 1, "友達", 0),
        Item("TOOL", false, -1, "FAR", 0),          Item("SECRET", false, 1, "浜", 0),
        Item("SECRET", false, 1, "さやか", 0),      Item("FOOD", false, 1, "FOOD", 0),
    };
    // Here too the position is the id: the first four rows are home, and only the fourth of those
    // is closed.
    places.list = {
        Place("家", {"HOME"}, 10, true, true),
        Place("庭", {"HOME", "INSECT"}, 10, true, true),
        Place("縁側", {"HOME"}, 10, true, true),
        Place("物干し", {"HOME", "NEAR"}, 10, false, true),
        Place("浜", {"SEA", "NEAR"}, 20, true, false),
        Place("山", {"INSECT", "FAR"}, 45, false, false),
        Place("島", {"FAR"}, 60, false, false),
        Place("森", {"NEAR", "SEA", "FAR"}, 30, false, false),
        Place("病院", {"NEAR"}, 0, false, false, -1, -1),
        Place("川", {"FISH"}, 30, false, false),
    };
    SetCollectionRows(12);
    Build();
}

// The callbacks capture this fixture, so they must be gone before its members are. The runtime
// goes after this body and before the store, which is declared ahead of it.
ItemsScene::~ItemsScene() {
    engine::Debug::RemoveListener(logListener);
    AnalyticsService::Install(nullptr);
    Hooks::showBanner.Plug(previousBanner);
    ItemManager::SetCharacterLockQuery(nullptr);
}

// Replaces the rows; the collection manager sees them at the next Open(). Ids 0-5 are FOOD, 6-8
// IKIMONO and the rest TAKARA photos, so 14 rows give five photos, ids 9 to 13.
void ItemsScene::SetCollectionRows(int rows) {
    collections.list.clear();
    for (int id = 0; id < rows; ++id) {
        Entity_CollectionParam::Param p;
        p.TYPE = id < 6 ? "FOOD" : id < 9 ? "IKIMONO" : "TAKARA";
        p.SUBTYPE = id >= 9 ? "PHOTO" : "NORMAL";
        collections.list.push_back(p);
    }
}

void ItemsScene::Build() {
    runtime = std::make_unique<engine::Runtime>();
    AddTo<SaveManager>("SaveManager");
    AddTo<ConstantParam>("ConstantParam");
    game = AddTo<GameManager>("GameManager");
    // Switched off at once, so its own start-up does not load the managers before Open() has given
    // them their tables.
    game->SetEnabled(false);
    item = AddTo<ItemManager>("ItemManager");
    bag = AddTo<BagManager>("BagManager");
    collection = AddTo<CollectionManager>("CollectionManager");
    place = AddTo<PlaceManager>("PlaceManager");
}

void ItemsScene::Open() {
    // Built anew at each opening, so a changed itemMax takes effect on reopening.
    auto constants = std::make_shared<Entity_ConstantParam>();
    constants->list = {{"itemMax", static_cast<float>(itemMax), ""},
                       {"magicalClockMax", 99, ""},
                       {"moneyMax", 99999, ""},
                       {"lotteryTicketMax", 999, ""}};
    ConstantParam::instance().SetTable(constants);
    // The managers get copies, so changes to items or places after Open() stay unseen until the
    // scene is reopened.
    auto itemTable = std::make_shared<Entity_ItemParam>(items);
    auto placeTable = std::make_shared<Entity_PlaceParam>(places);
    item->SetTable(itemTable);
    item->SetPlaceTable(placeTable);
    bag->SetPlaceTable(placeTable);
    collection->SetTable(std::make_shared<Entity_CollectionParam>(collections));
    place->SetTable(placeTable);
    // Loading starts only when all the tables are set, so no manager loads while another is still
    // without one.
    bag->Load();
    collection->Load();
    item->Load();
    place->Load();
}

void ItemsScene::SaveAndReopen() {
    bag->Save();
    collection->Save();
    item->Save();
    place->Save();
    // The old runtime is taken down first; the assignment in Build() alone would make the new one
    // while the old still lived. Pointers a test copied from item, bag and the others are stale
    // from here on, while the members are renewed.
    runtime.reset();
    Build();
    Open();
}

// Looks for part anywhere in an error line. The errors gather over reopenings and other log levels
// are not kept.
bool ItemsScene::Logged(const std::string& part) const {
    for (const auto& line : errors) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}
