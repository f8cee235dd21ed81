/*
 * Builds a shop world without the game's own scene files and gives tests the means to drive it.
 * The constructor registers components, creates the managers, then makes the drop goals,
 * templates, roster and create points in an order where each step can use the pointers of the one
 * before. Tests next adjust the character rows and constants, and Open() copies both into tables
 * and loads the roster. From then on time moves only by stepped frames, taps are injected, and the
 * query methods look at the visitors, the recorded audio and the logged errors.
 */
#include "ShopScene.h"

#include "core/ConstantParam.h"
#include "core/CoreComponents.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/RandomEntry.h"
#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "core/SpriteAnimation.h"
#include "core/SpriteManager.h"
#include "core/atlasManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "items/ItemManager.h"
#include "outing/OutingComponents.h"
#include "ui/MenuStatusManager.h"
#include "ui/SlideWindowManager.h"
#include "ui/UiComponents.h"
#include "ui/ViewObserver_SlideWindow.h"
#include "visitors/CharPositionParam.h"
#include "visitors/Chara.h"
#include "visitors/CharaComment.h"
#include "visitors/CharacterManager.h"
#include "visitors/CoinMove.h"
#include "visitors/VisitorComponents.h"
#include "visitors/coinManager.h"

namespace {

template <class T>
T* AddTo(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

// A row starts with create point -1 and weight 0; Visits() is what gives it a place and a chance
// to come.
Entity_CharaParam::Param Row(const std::string& name, bool mob, const std::string& comment) {
    Entity_CharaParam::Param p;
    p.NAME = name;
    p.CREATE_POINT = -1;
    p.WEIGHT = 0;
    p.DROP_COIN_NUM = 1;
    p.DROP_COMMENT_KEY = {comment};
    p.IS_MOB = mob;
    return p;
}

}  // namespace

ShopScene::ShopScene() {
    CoreComponents::Register();
    VisitorComponents::Register();
    OutingComponents::Register();
    UiComponents::Register();
    engine::PlayerPrefs::SetStore(&store);
    auto recorder = std::make_unique<engine::AudioRecorder>();
    // The raw pointer is taken before the move, because recorder is null once Audio::Install()
    // owns the object.
    audio = recorder.get();
    engine::Audio::Install(std::move(recorder));
    engine::Debug::SetDebugBuild(false);
    // A fixed seed makes the draws of a test repeat from run to run.
    engine::Random::InitState(1);
    // Only lines of type Error are kept, so a test can demand that errors is empty although
    // warnings or plain messages were logged.
    logListener = engine::Debug::AddListener([this](engine::LogType type, const std::string& line) {
        if (type == engine::LogType::Error) errors.push_back(line);
    });

    // Defaults that reach the game only when Open() copies them; a test overrides one with
    // SetConstant() beforehand.
    constants = {{"createCustomerMax", 20}, {"needLotteryTicketNum", 10},
                 {"coinValue", 1},          {"moneyMax", 99999},
                 {"lotteryTicketMax", 999}, {"magicalClockMax", 99},
                 {"startMoney", 0},         {"startLotteryTicket", 0},
                 {"startMagicClock", 0},    {"dayMax", 31}};
    // Table order is the row number that tests use: 0 here, 1 to 14 from the loop, then the two
    // mob rows at 15 and 16.
    characters.list.push_back(Row("そーすけ", false, ""));
    for (int row = 1; row <= 14; ++row) {
        // The remainder keeps the key to two digits: rows 1 to 9 get 01 to 09, row 10 gets 00, and
        // rows 11 to 14 share 01 to 04 with the first rows.
        characters.list.push_back(Row("C" + std::to_string(row), false,
                                      "CHARA_DROP_COMMENT0" + std::to_string(row % 10)));
    }
    characters.list.push_back(Row("モブ（男）", true, "CHARA_DROP_COMMENT37"));
    characters.list.push_back(Row("モブ（女）", true, "CHARA_DROP_COMMENT40"));

    AddTo<SaveManager>("SaveManager");
    AddTo<ConstantParam>("ConstantParam");
    AddTo<LocalizeManager>("LocalizeManager")->setting.currentLanguage = "JPN";
    AddTo<RandomEntry>("RandomEntry");
    AddTo<SoundManager>("SoundManager");
    AddTo<atlasManager>("atlasManager");
    AddTo<SpriteManager>("SpriteManager");
    AddTo<MenuStatusManager>("MenuStatusManager");
    // Unlocks tell the shop; the game's own item table serves.
    AddTo<ItemManager>("ItemManager");
    // The game manager's start-up load stays out: the tests load what they test.
    game = AddTo<GameManager>("GameManager");
    game->SetEnabled(false);

    engine::GameObject* banner = engine::GameObject::Create("Banner");
    // The banner stays inactive while its text and image references are wired, and nothing here
    // switches it on.
    banner->SetActive(false);
    engine::GameObject* info = engine::GameObject::Create("Info", banner->transform());
    info->AddComponent<engine::Text>();
    engine::GameObject* icon = engine::GameObject::Create("Icon", banner->transform());
    icon->AddComponent<engine::Image>();
    auto* slide = banner->AddComponent<ViewObserver_SlideWindow>();
    slide->refInfo = info->GetComponent<engine::Text>();
    slide->refImage = icon->GetComponent<engine::Image>();
    AddTo<SlideWindowManager>("SlideWindowManager")->slideWindow = banner;

    engine::GameObject::Create("CharaCommentRoot");
    // The drop templates name their goals by string, so "CoinGoal" and "TicketGoal" must match the
    // names given in BuildTemplates().
    coinGoal = engine::GameObject::Create("CoinGoal");
    coinGoal->transform()->SetPosition({200.0f, 500.0f, 0.0f});
    ticketGoal = engine::GameObject::Create("TicketGoal");
    ticketGoal->transform()->SetPosition({-200.0f, 500.0f, 0.0f});

    // Must come before the managers below, which take plain pointers to the templates; the
    // fixture's unique_ptrs keep ownership.
    BuildTemplates();
    coins = AddTo<coinManager>("coinManager");
    coins->rootCanvas = engine::GameObject::Create("Drops");
    coins->coinObj = coinTemplate.get();
    coins->kujiObj = ticketTemplate.get();

    engine::GameObject* canvas = engine::GameObject::Create("Canvas-BG_Char");
    engine::GameObject* root = engine::GameObject::Create("Root", canvas->transform());
    roster = AddTo<CharacterManager>("CharacterManager");
    roster->charaObj = visitorTemplate.get();
    roster->charaRoot = root;
    // Comes after the roster is created, because each point is also pushed into the roster's list.
    BuildPoints();
}

ShopScene::~ShopScene() {
    // The listener captures this and writes to errors, so it has to go before the members are
    // destroyed.
    engine::Debug::RemoveListener(logListener);
    engine::Tweens::KillAll();
    engine::Input::Reset();
}

// Builds the objects that the managers hold as patterns. The bubble comes first because the
// visitor's Chara stores a pointer to it.
void ShopScene::BuildTemplates() {
    bubbleTemplate = std::make_unique<engine::GameObject>("Bubble");
    bubbleTemplate->AddComponent<engine::Image>();
    auto label = std::make_unique<engine::GameObject>("Text");
    label->AddComponent<engine::Text>();
    bubbleTemplate->AddComponent<CharaComment>();
    bubbleTemplate->transform()->SetSizeDelta({300.0f, 130.0f});
    // Instantiate puts a copy of the label under the bubble; the local original ends with this
    // function. The figure below is handled the same way.
    engine::Object::Instantiate(*label, bubbleTemplate->transform());

    // As in the game: the visitor is scaled by 100 and its figure by 0.01.
    visitorTemplate = std::make_unique<engine::GameObject>("Visitor");
    visitorTemplate->SetTag(CharacterManager::kVisitorTag);
    visitorTemplate->AddComponent<Chara>()->commentObj = bubbleTemplate.get();
    auto figure = std::make_unique<engine::GameObject>("Figure");
    figure->transform()->SetLocalScale({0.01f, 0.01f, 1.0f});
    figure->AddComponent<engine::SpriteRenderer>();
    figure->AddComponent<SpriteAnimation>();
    // Under a visitor scaled by 100 the figure's net scale is 100 × 0.01 = 1, so the box spans 100
    // by 200 units. At a scale of 80 it would be 80 by 160.
    figure->AddComponent<engine::BoxCollider2D>()->SetSize({100.0f, 200.0f});
    engine::Object::Instantiate(*figure, visitorTemplate->transform());

    const auto drop = [](const char* name, const char* goal, const char* credit) {
        auto made = std::make_unique<engine::GameObject>(name);
        made->AddComponent<engine::Image>();
        auto* move = made->AddComponent<CoinMove>();
        move->goalObjectName = goal;
        // The call targets the drop object itself. Returning made moves only the unique_ptr, so
        // the address stored here stays valid.
        move->finish.AddPersistentCall({made.get(), credit, {}});
        return made;
    };
    coinTemplate = drop("Coin", "CoinGoal", "CoinMove.AddCoin");
    ticketTemplate = drop("Ticket", "TicketGoal", "CoinMove.AddKuji");
}

// Points in a row along y = -100, one per 50 units; point 3 faces away
// and is mirrored, point 4 stands further back (smaller).
void ShopScene::BuildPoints() {
    engine::GameObject* group = engine::GameObject::Create("CreatePoints");
    for (int i = 0; i < kPoints; ++i) {
        engine::GameObject* point =
            engine::GameObject::Create("Point" + std::to_string(i), group->transform());
        // The row is centred on zero: point 0 stands at x = -325 and point 13 at -325 + 650 = 325.
        point->transform()->SetPosition({-325.0f + 50.0f * i, -100.0f, 0.0f});
        point->transform()->SetLocalScale(i == 4 ? engine::Vector3{80.0f, 80.0f, 80.0f}
                                                 : engine::Vector3{100.0f, 100.0f, 100.0f});
        auto* position = point->AddComponent<CharPositionParam>();
        // Every point has its own layer, from 10 to 23, so neighbours never tie in drawing order.
        position->orderInLayer = 10 + i;
        if (i == 3) {
            position->Direction = CharPositionParam::DIRECTION::BACK;
            position->isFlip = true;
        }
        points.push_back(point);
        // Pushed in the same order as points, so one index means the same place in both lists.
        roster->createCharaList.push_back({point, -1});
    }
}

// Hands over copies, so later edits to constants or characters have no effect until the next call.
// The constants are set before the roster loads, so that loading can already read them.
void ShopScene::Open() {
    auto table = std::make_shared<Entity_ConstantParam>();
    for (const auto& [name, value] : constants) table->list.push_back({name, value, ""});
    ConstantParam::instance().SetTable(table);
    roster->SetTable(std::make_shared<Entity_CharaParam>(characters));
    roster->Load();
}

// The row is not range checked and must be 0 to 16. Call it before Open(), which copies the table.
void ShopScene::Visits(int row, int point, int weight, int dropCoin) {
    characters.list[row].CREATE_POINT = point;
    characters.list[row].WEIGHT = weight;
    characters.list[row].DROP_COIN_NUM = dropCoin;
}

void ShopScene::SetConstant(const std::string& name, float value) {
    for (auto& [key, v] : constants) {
        if (key == name) {
            v = value;
            return;
        }
    }
    // A name without a default is added, as with "itemMax" in the story tests.
    constants.emplace_back(name, value);
}

void ShopScene::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void ShopScene::Seconds(float seconds) {
    // Rounds to the nearest frame instead of cutting off: 3 seconds give 90 frames even if the
    // division lands just below 90, while 0.01 seconds give none.
    Frames(static_cast<int>(seconds / kFrame + 0.5f));
}

// Press and release fall in separate frames so that each is seen by a step of its own. One tap
// therefore moves the scene on by two frames, 1/15 of a second.
void ShopScene::Tap(engine::Vector2 point) {
    engine::Input::InjectPointerDownAt(point);
    Frame();
    engine::Input::InjectPointerUpAt(point);
    Frame();
}

// Compares the index each visitor remembers, not its position, so a visitor counts for its point
// even if it has been moved.
Chara* ShopScene::VisitorAt(int point) const {
    for (Chara* chara : CharacterManager::Visitors()) {
        if (chara->myCreateIndex == point) return chara;
    }
    return nullptr;
}

int ShopScene::CountVisitors() const {
    return static_cast<int>(CharacterManager::Visitors().size());
}

int ShopScene::CountEffects(const std::string& clip) const {
    int count = 0;
    for (const auto& entry : audio->entries()) {
        if (entry.action == engine::AudioRecorder::Action::Effect && entry.clip == clip) ++count;
    }
    return count;
}

bool ShopScene::Logged(const std::string& part) const {
    for (const auto& line : errors) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}
