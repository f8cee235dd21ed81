/*
 * Drives the game manager through start, save, pause, return, quit and the back key, and compares
 * the results with the fixture's store, log, audio recorder and notification recorder. Started()
 * adds the manager and runs one frame, so whatever the load has to see, such as stored counts, is
 * set before it is called. After that a test acts through direct calls, injected keys or the pause
 * and quit notifications of Application. GameManagerOrder joins recording operations to the
 * participants' steps, so that the order of the calls can be compared as plain text.
 */
#include "core/GameManager.h"

#include "CoreScene.h"
#include "core/ConstantParam.h"
#include "core/CoreComponents.h"
#include "core/DayManager.h"
#include "core/Hooks.h"
#include "core/LocalizeManager.h"
#include "core/NotificationRecorder.h"
#include "core/Participants.h"
#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/AudioRecorder.h"
#include "engine/Cloneable.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace {

// The expected numbers in the tests below are worked out from this table, so a change here has to
// be carried over to them. Each start value lies under its cap (300 of 1000, 5 of 99, 1 of 10),
// which leaves room to see an addition before the cap takes effect.
std::shared_ptr<const Entity_ConstantParam> Constants() {
    auto table = std::make_shared<Entity_ConstantParam>();
    for (auto [name, value] : std::vector<std::pair<const char*, float>>{{"startMoney", 300},
                                                                         {"startLotteryTicket", 5},
                                                                         {"startMagicClock", 1},
                                                                         {"moneyMax", 1000},
                                                                         {"lotteryTicketMax", 99},
                                                                         {"magicalClockMax", 10},
                                                                         {"coinValue", 3},
                                                                         {"dayMax", 31}}) {
        table->list.push_back({name, value, ""});
    }
    return table;
}

// Row 0 has to be the header naming the language columns, because LocalizeManager takes the column
// from it and gives it no key. The texts msg1 to msg7 differ, so a scheduled reminder shows which
// key it was built from.
std::shared_ptr<const Entity_LocalizeText> Reminders() {
    auto texts = std::make_shared<Entity_LocalizeText>();
    Entity_LocalizeText::Sheet sheet{"common", {{"ID", {"JPN", "JPN_memo"}}}};
    for (int i = 1; i <= 7; ++i) {
        std::string key = "LocalNotificationMessage0" + std::to_string(i);
        sheet.list.push_back({key, {"msg" + std::to_string(i), ""}});
    }
    texts->sheets.push_back(sheet);
    return texts;
}

class GameManagerTest : public CoreScene {
  protected:
    // Sets up the managers around the game manager but not the game manager itself, so that a test
    // can still fill the store or plant a reminder before the load runs.
    GameManagerTest() {
        auto owned = std::make_unique<engine::AudioRecorder>();
        // The raw pointer is taken before the move, since owned is null afterwards.
        audio = owned.get();
        engine::Audio::Install(std::move(owned));
        Add<SaveManager>("SaveManager");
        Add<ConstantParam>("ConstantParam")->SetTable(Constants());
        Add<LocalizeManager>("LocalizeManager")->SetTable(Reminders());
        Add<SoundManager>("SoundManager");
        Add<TimeManager>("TimeManager");
        Add<DayManager>("DayManager");
        notifications = Add<NotificationRecorder>("LocalNotification");
    }
    // The audio backend is installed through a static call, so it would outlast the fixture if it
    // were not taken out here.
    ~GameManagerTest() override { engine::Audio::Install(nullptr); }

    // The game manager after its first frame (the start-up load has run).
    GameManager* Started() {
        GameManager* game = Add<GameManager>("GameManager");
        Frame();
        return game;
    }
    // The tags come in the order in which the recorder's container yields them; the pause test
    // compares them with an ascending list and so relies on that order.
    std::vector<int> ScheduledTags() const {
        std::vector<int> tags;
        for (const auto& [tag, _] : notifications->scheduled()) tags.push_back(tag);
        return tags;
    }

    // Both pointers only observe: the recorder belongs to engine::Audio and the notification
    // component to the scene.
    engine::AudioRecorder* audio = nullptr;
    NotificationRecorder* notifications = nullptr;
};

// With an empty store there is no LastSave flag, so the counts come from the constants table.
TEST_F(GameManagerTest, AFirstStartHoldsTheStartConstants) {
    GameManager* game = Started();
    EXPECT_TRUE(game->loaded);
    EXPECT_EQ(game->nowCoin, 300);
    EXPECT_EQ(game->nowLotteryTicket, 5);
    EXPECT_EQ(game->nowMagicClock, 1);
    // The message covers two cases at once: the last save did not get to its end, or this is the
    // first start.
    EXPECT_TRUE(Logged("<color=yellow>セーブが最後までいってないか初起動です</color>"));
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    EXPECT_EQ(engine::Time::vSyncCount(), 0);
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
}

// The stored counts all differ from the start constants 300, 5 and 1, so a load that fell back to
// the constants would show.
TEST_F(GameManagerTest, ASavedGameLoadsItsCounts) {
    store.SetInt("gameManager_nowCoin", 12);
    store.SetInt("gameManager_nowLotteryTicket", 34);
    store.SetInt("gameManager_nowMagicalClock", 5);
    // Marks the stored save as complete. The key is written as text, not as a number or bool.
    store.SetString("LastSave", "True");
    GameManager* game = Started();
    EXPECT_EQ(game->nowCoin, 12);
    EXPECT_EQ(game->nowLotteryTicket, 34);
    EXPECT_EQ(game->nowMagicClock, 5);
    EXPECT_TRUE(Logged("<color=yellow>LastSaveフラグ : True</color>"));
}

// Pairs an adding method with the count it changes, through member pointers, so that one test body
// serves coins, tickets and clocks.
struct Cap {
    void (GameManager::*add)(int);
    int GameManager::*count;
    // Has to equal the matching maximum in Constants().
    int cap;
};

class GameManagerCaps : public GameManagerTest, public testing::WithParamInterface<Cap> {};

// Adding twice the cap goes over it from whatever start value. For tickets, 5 + 198 is cut to 99,
// one more leaves 99, and -106 then gives -7, which shows that the clamp works at the top only.
TEST_P(GameManagerCaps, AddingStopsAtTheCapAndSpendingHasNoFloor) {
    const Cap& c = GetParam();
    GameManager* game = Started();
    (game->*c.add)(c.cap * 2);
    EXPECT_EQ(game->*c.count, c.cap);
    (game->*c.add)(1);
    EXPECT_EQ(game->*c.count, c.cap);
    (game->*c.add)(-c.cap - 7);
    EXPECT_EQ(game->*c.count, -7);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, GameManagerCaps,
    testing::Values(Cap{&GameManager::AddCoin, &GameManager::nowCoin, 1000},
                    Cap{&GameManager::AddLotteryTicket, &GameManager::nowLotteryTicket, 99},
                    Cap{&GameManager::AddMagicalClock, &GameManager::nowMagicClock, 10}));

// The two pickups differ: a coin taken as money adds coinValue, 300 + 3 = 303, while one taken as
// a ticket adds a single ticket, 5 + 1 = 6.
TEST_F(GameManagerTest, ACollectedCoinIsWorthTheCoinValue) {
    GameManager* game = Started();
    game->AddMoneyFromCoin();
    EXPECT_EQ(game->nowCoin, 303);
    game->AddLotteryTicketFromCoin();
    EXPECT_EQ(game->nowLotteryTicket, 6);
}

TEST_F(GameManagerTest, PausingSavesEverythingFlushesAndSchedulesReminders) {
    GameManager* game = Started();
    game->AddCoin(50);
    engine::Application::NotifyPause(true);
    EXPECT_TRUE(game->isBackGround);
    // 300 from the start plus the 50 added above; the other two counts are saved although nothing
    // changed them.
    EXPECT_EQ(store.GetInt("gameManager_nowCoin"), 350);
    EXPECT_EQ(store.GetInt("gameManager_nowLotteryTicket"), 5);
    EXPECT_EQ(store.GetInt("gameManager_nowMagicalClock"), 1);
    EXPECT_EQ(store.GetString("LastSave"), "True");
    // The whole save ends in one flush, however many keys were written.
    EXPECT_EQ(store.flushes, 1);
    // Pausing fills the tags 0 to 5. The cancelling on return covers 0 to 6, one more than is
    // scheduled here.
    EXPECT_EQ(ScheduledTags(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Tag 0 carries msg7 as long as nobody is out; with an outing under way the same tag carries
    // msg1 instead.
    EXPECT_EQ(notifications->scheduled().at(0).message, "msg7");
    // The day's end, one in-game second per real second from now.
    EXPECT_EQ(notifications->scheduled().at(1).message, "msg2");
    // The time left is a fraction, and the cast drops its decimals just as the scheduled whole
    // seconds do.
    EXPECT_EQ(notifications->scheduled().at(1).seconds,
              static_cast<std::int64_t>(7200 - DayManager::instance().time));
    // The fixed delays are one hour (3600), two days (2 * 86400 = 172800) and seven days (7 *
    // 86400 = 604800).
    EXPECT_EQ(notifications->scheduled().at(0).seconds, 3600);
    EXPECT_EQ(notifications->scheduled().at(3).message, "msg3");
    EXPECT_EQ(notifications->scheduled().at(3).seconds, 172800);
    EXPECT_EQ(notifications->scheduled().at(5).seconds, 604800);

    // Coming back has to clear the list, or the player would be reminded of a game that is already
    // open.
    engine::Application::NotifyPause(false);
    EXPECT_FALSE(game->isBackGround);
    EXPECT_TRUE(notifications->scheduled().empty());
}

// The keys are checked for being absent, not for a value, because a written start value would look
// harmless. Pause and quit are both tried, as each of them saves outside the tutorial.
TEST_F(GameManagerTest, NothingIsWrittenWhileTheTutorialRuns) {
    GameManager* game = Started();
    game->isTutorial = true;
    engine::Application::NotifyPause(true);
    engine::Application::NotifyQuit();
    EXPECT_FALSE(store.HasKey("LastSave"));
    EXPECT_FALSE(store.HasKey("gameManager_nowCoin"));
    EXPECT_EQ(store.flushes, 0);
}

TEST_F(GameManagerTest, ASaveBeforeTheLoadIsLoggedAndGoesAhead) {
    // Added without a frame, unlike in Started(), so the load has not run when AllSave is called.
    GameManager* game = Add<GameManager>("GameManager");
    game->AllSave();
    ASSERT_FALSE(errors.empty());
    // The message warns that saving came before loading, which is risky because some state is
    // initialised during the load. The save is carried out all the same, as the flag below shows.
    EXPECT_EQ(errors[0],
              "ロード関数より先にセーブ関数が呼ばれてます（ロードの中で初期化してるものがあるので危"
              "険！）");
    EXPECT_EQ(store.GetString("LastSave"), "True");
}

TEST_F(GameManagerTest, RemindersSwitchedOffAreNotScheduledButStillCancelled) {
    // The setting is stored as text and is in place before the start.
    store.SetString("isPushNotifySend", "False");
    Started();
    engine::Application::NotifyPause(true);
    EXPECT_TRUE(notifications->scheduled().empty());
    // The start and the pause have made requests of their own; without this the count of 7 would
    // not stand for the return alone.
    notifications->ClearRequests();
    engine::Application::NotifyPause(false);
    // Stops here if the count is wrong, since the loop indexes the list. The cancels go out in tag
    // order even though nothing had been scheduled.
    ASSERT_EQ(notifications->requests().size(), 7u);
    for (int tag = 0; tag < 7; ++tag) {
        EXPECT_EQ(notifications->requests()[tag].kind, NotificationRecorder::Request::Kind::Cancel);
        EXPECT_EQ(notifications->requests()[tag].tag, tag);
    }
}

TEST_F(GameManagerTest, TheStartCancelsEveryPendingReminder) {
    // Stands for a reminder left over from an earlier run; it is planted before the manager
    // exists.
    notifications->addLocalNotification("old", 4, 100);
    Started();
    EXPECT_TRUE(notifications->scheduled().empty());
}

// Quitting does the same work as pausing: the clocks are stored as 1 + 2 = 3 and six reminders are
// set.
TEST_F(GameManagerTest, QuittingSavesAndSchedules) {
    GameManager* game = Started();
    game->AddMagicalClock(2);
    engine::Application::NotifyQuit();
    EXPECT_EQ(store.GetInt("gameManager_nowMagicalClock"), 3);
    EXPECT_EQ(ScheduledTags().size(), 6u);
}

TEST_F(GameManagerTest, TheBackKeyShowsTheBackToTitleWindow) {
    GameManager* game = Started();
    auto* window = engine::GameObject::Create("Canvas-backTitle");
    // Hidden first, so that an active window at the end can only be the manager's doing.
    window->SetActive(false);
    game->backTitle = window;
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    Frame();
    EXPECT_FALSE(window->activeSelf());  // shown on the release, not the press
    Frame();
    EXPECT_TRUE(window->activeSelf());
}

// Stands for a window that closes on the back key: open until the first
// release it can take.
class ClosesOnBack : public engine::Cloneable<ClosesOnBack> {
  public:
    // Read by the windowOpen hook in the test below, which lets the game manager see this window
    // as open.
    bool open = true;

  protected:
    void Update() override {
        // The open flag is tested first, so a window that is already closed does not call
        // TakeKeyUp and leaves the release to others.
        if (open && engine::Input::TakeKeyUp(engine::KeyCode::Escape)) open = false;
    }
};

// The hard case is the window being updated first: it has closed by the time the game manager
// looks, so windowOpen already answers false within the same frame as the release. The manager
// must still not show its own window for that key.
TEST_F(GameManagerTest, ABackPressThatClosesAWindowDoesNotAlsoAskToLeave) {
    // Whichever of the two is updated first.
    for (const bool windowFirst : {true, false}) {
        SCOPED_TRACE(windowFirst);
        // Stays null in the second pass until the game manager has been added, which puts the
        // window behind it in the update order.
        ClosesOnBack* window = windowFirst ? Add<ClosesOnBack>("Window") : nullptr;
        GameManager* game = Started();
        if (!windowFirst) window = Add<ClosesOnBack>("Window");
        // The lambda copies the pointer, so it can be plugged only once the window exists in
        // either order. Plug hands back the earlier hook, which is kept for putting back.
        auto before = Hooks::windowOpen.Plug([window] { return window->open; });
        auto* backTitle = engine::GameObject::Create("Canvas-backTitle");
        backTitle->SetActive(false);
        game->backTitle = backTitle;
        // Press and release fall into separate frames here, so the window is still open when the
        // frame of the release begins.
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        Frame();
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
        Frame();
        // The earlier hook goes back before the window is destroyed, as the lambda would otherwise
        // keep a pointer to a dead object.
        Hooks::windowOpen.Plug(before);
        EXPECT_FALSE(window->open);
        EXPECT_FALSE(backTitle->activeSelf());
        // Both passes share one scene, so each removes its objects at once; a window or manager
        // left behind would react to the key in the next pass.
        engine::Object::DestroyImmediate(window->gameObject());
        engine::Object::DestroyImmediate(backTitle);
        engine::Object::DestroyImmediate(game->gameObject());
    }
}

// The mark for the return and the full save share a single flush.
TEST_F(GameManagerTest, BackTitleMarksTheReturnAndSaves) {
    GameManager* game = Started();
    game->BackTitle();
    EXPECT_EQ(store.GetString("backTitle"), "True");
    EXPECT_EQ(store.GetString("LastSave"), "True");
    EXPECT_EQ(store.flushes, 1);
}

TEST_F(GameManagerTest, ButtonPressFeedbackBouncesBackToItsScale) {
    Started();
    auto* button = engine::GameObject::Create("BUTTON_ok");
    GameManager::TapDownButtonMove(button, 2.0f);
    // The press enlarges the button at once by a tenth of the given scale, 2.0 * 1.1 = 2.2. The
    // way back takes frames, and twenty are enough for it to end on the given scale again, not
    // merely near it.
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2.2f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().z, 2.0f);
}

TEST_F(GameManagerTest, TheMagicalClockSoundIsAOneShot) {
    GameManager* game = Started();
    int heard = 0;
    // Added before SetMagicalClockSound. The count of 0 after Invoke shows that this listener was
    // dropped and does not fire along with the sound.
    game->magicalClockSound.AddListener([&] { ++heard; });
    game->SetMagicalClockSound();
    game->magicalClockSound.Invoke();
    EXPECT_EQ(heard, 0);
    // back() on an empty list is undefined, so the test has to stop here if nothing was played.
    ASSERT_FALSE(audio->entries().empty());
    EXPECT_EQ(audio->entries().back().clip, "MAGICAL_CLOCK");
}

// ---- the participants' order --------------------------------------------------

// Every step of the order table records each call it gets, with the save
// flag as the step saw it.
class GameManagerOrder : public GameManagerTest {
  protected:
    using P = Participants;

    // For each step, fills in just those operations whose phase lists the step, then joins it. An
    // unexpected call from a phase therefore shows up in the recorded list, and the order of the
    // calls is the one the game manager and day manager produce.
    GameManagerOrder() {
        struct PhaseOf {
            P::Phase phase;
            // A pointer to the member, so that one loop can fill any of the nine operations.
            std::function<void()> P::Operations::*member;
            const char* name;
        };
        const PhaseOf phases[] = {
            {P::Phase::Load, &P::Operations::load, "load"},
            {P::Phase::Start, &P::Operations::start, "start"},
            {P::Phase::BeforeSave, &P::Operations::beforeSave, "beforeSave"},
            {P::Phase::Save, &P::Operations::save, "save"},
            {P::Phase::Resume, &P::Operations::resume, "resume"},
            {P::Phase::LongAway, &P::Operations::longAway, "longAway"},
            {P::Phase::NewDay, &P::Operations::newDay, "newDay"},
            {P::Phase::DayChange, &P::Operations::dayChange, "dayChange"},
            {P::Phase::DaySet, &P::Operations::daySet, "daySet"},
        };
        // Relies on the steps being numbered from 0 to kStepCount - 1 without gaps.
        for (int i = 0; i < P::kStepCount; ++i) {
            const auto step = static_cast<P::Step>(i);
            P::Operations operations;
            for (const PhaseOf& p : phases) {
                const auto order = P::Order(p.phase);
                // A step missing from this phase's order keeps an empty function for it.
                if (std::find(order.begin(), order.end(), step) == order.end()) continue;
                const std::string call = std::string(p.name) + " " + P::Name(step);
                // The text is captured by copy because the call comes long after this loop has
                // ended. The captured fixture pointer is the reason why the destructor has to take
                // the steps out again.
                operations.*p.member = [this, call] {
                    calls.push_back(call);
                    // The dash tells a flag that was never written from one that holds a value.
                    lastSaveSeen.push_back(store.HasKey("LastSave") ? store.GetString("LastSave")
                                                                    : "-");
                };
            }
            P::Join(step, std::move(operations));
        }
    }
    // The recording operations point into this fixture, so every step leaves before it is gone.
    // Register then joins the usual components again for the tests that follow in the same
    // process.
    ~GameManagerOrder() override {
        for (int i = 0; i < P::kStepCount; ++i) P::Leave(static_cast<P::Step>(i));
        CoreComponents::Register();
    }

    // The calls of one phase, without the phase's name.
    std::vector<std::string> CallsOf(const std::string& phase) const {
        std::vector<std::string> steps;
        for (const std::string& call : calls) {
            // rfind with position 0 tests for a prefix. For "save BagManager" the prefix is "save
            // ", and cutting 4 + 1 characters leaves "BagManager".
            if (call.rfind(phase + " ", 0) == 0) steps.push_back(call.substr(phase.size() + 1));
        }
        return steps;
    }

    std::vector<std::string> calls;
    // Grows together with calls, so the same index in both means the same call; clear them
    // together.
    std::vector<std::string> lastSaveSeen;
};

TEST_F(GameManagerOrder, TheStartLoadsEveryManagerInTheGamesOrderThenGivesTheClockGift) {
    GameManager* game = Started();
    EXPECT_TRUE(game->loaded);
    // The outing's results load before the outing itself, while the save below has the two the
    // other way round. OdekakeResultInit and CounterComment take part in the load only.
    EXPECT_EQ(CallsOf("load"),
              (std::vector<std::string>{
                  "TimeManager", "GameManager", "DayManager", "BagManager", "CharacterManager",
                  "CollectionManager", "ItemManager", "PlaceManager", "Executors", "StoryManager",
                  "OdekakeResultManager", "OdekakeManager", "OdekakeResultInit", "BoxGacha",
                  "KujiManager", "CounterComment"}));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "start MagicalClockGift");
}

TEST_F(GameManagerOrder, ASaveCreditsTheCoinsInFlightThenSavesTheOutingBeforeItsResults) {
    GameManager* game = Started();
    // Drops the calls of the start, so that the first entry is the first call of the save.
    calls.clear();
    lastSaveSeen.clear();
    game->AllSave();
    EXPECT_EQ(calls.front(), "beforeSave CoinsInFlight");
    EXPECT_EQ(CallsOf("save"),
              (std::vector<std::string>{
                  "TimeManager", "GameManager", "DayManager", "BagManager", "CharacterManager",
                  "CollectionManager", "ItemManager", "PlaceManager", "Executors", "StoryManager",
                  "OdekakeManager", "OdekakeResultManager", "BoxGacha", "KujiManager"}));
    // The coins land before the save is marked begun; every step saves
    // under "LastSave" False, and the flag turns True once all are written.
    EXPECT_EQ(lastSaveSeen.front(), "-");
    // Starts at 1 because entry 0 is the coins' step, which ran before the flag was written. Since
    // the flag stays False until the end, a save that is cut off midway does not pass for a
    // complete one at the next start.
    for (size_t i = 1; i < lastSaveSeen.size(); ++i)
        EXPECT_EQ(lastSaveSeen[i], "False") << calls[i];
    EXPECT_EQ(store.GetString("LastSave"), "True");
    EXPECT_EQ(store.flushes, 1);
}

// The list stays empty over the pause, the return and the quit, so the resume steps are held back
// along with the saving.
TEST_F(GameManagerOrder, TheTutorialSavesNothingNotEvenTheCoinsInFlight) {
    GameManager* game = Started();
    game->isTutorial = true;
    calls.clear();
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    engine::Application::NotifyQuit();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(store.HasKey("LastSave"));
}

TEST_F(GameManagerOrder, TheReturnCreditsTheTimeAwayAndALongAbsenceRestartsTheOffer) {
    // The limit is inclusive: 899 seconds away is still short, 900 is a long absence.
    for (auto [slept, longAway] : std::vector<std::pair<double, bool>>{{899, false}, {900, true}}) {
        Started();
        calls.clear();
        engine::Application::NotifyPause(true);
        // Cleared a second time to drop the calls of the save that the pause made.
        calls.clear();
        // Set by hand between pause and return, as hardly any time passes while the test runs.
        TimeManager::instance().sleepSec = slept;
        engine::Application::NotifyPause(false);
        EXPECT_EQ(CallsOf("resume"), (std::vector<std::string>{"TimeManager", "DayManager",
                                                               "Executors", "OdekakeManager"}));
        EXPECT_EQ(CallsOf("longAway"), longAway ? std::vector<std::string>{"OdekakeManager"}
                                                : std::vector<std::string>{})
            << slept << " s away";
        // Lets the next pass start with a game manager of its own.
        ForgetManager<GameManager>();
    }
}

TEST_F(GameManagerOrder, TheFirstResumeAfterTheStartCreditsNothing) {
    Started();
    calls.clear();
    // No pause came before this, so there is no time away to credit.
    engine::Application::NotifyPause(false);
    EXPECT_TRUE(calls.empty());
}

TEST_F(GameManagerOrder,
       TheDayChangeCommitsTheUnlocksAlsoDuringTheTutorialAndASetDayOnlyClearsToday) {
    GameManager* game = Started();
    DayManager& days = DayManager::instance();
    calls.clear();
    days.SetNextDay();
    // Compares the complete list, so it also pins down that newDay comes before the day change
    // steps.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"newDay OdekakeManager", "dayChange StoryManager",
                                        "dayChange CharacterManager", "dayChange PlaceManager",
                                        "dayChange OutingStories"}));
    // The tutorial holds back the new day step but not the four day change steps, so the unlocks
    // are committed all the same.
    game->isTutorial = true;
    calls.clear();
    days.SetNextDay();
    EXPECT_EQ(CallsOf("newDay"), std::vector<std::string>{});
    EXPECT_EQ(CallsOf("dayChange").size(), 4u);

    // A day set directly clears today's conversations and commits nothing.
    calls.clear();
    days.SetDay(5);
    EXPECT_EQ(calls, std::vector<std::string>{"daySet StoryManager"});
}

// ---- what the frame asks of the layers above -----------------------------------

TEST_F(GameManagerTest, AnUnfinishedResultsRewardsAreTakenBackOnlyFromAForegroundSave) {
    // Reports the outing's results as not finished in both passes; that is the condition for
    // taking the rewards back.
    PlugFor<bool()> results(Hooks::resultEnd, [] { return false; });
    for (bool background : {false, true}) {
        GameManager* game = Started();
        game->AddCoin(300);
        game->resultCoin = 300;
        game->AddLotteryTicket(2);
        game->resultLotteryTicket = 2;
        if (background) {
            engine::Application::NotifyPause(true);
        } else {
            game->AllSave();
        }
        // Coins reach 300 + 300 = 600 and tickets 5 + 2 = 7. A foreground save subtracts the
        // pending 300 and 2 and leaves 300 and 5, a background save keeps them. The manager's own
        // counts change too, not just the stored ones.
        const int coins = background ? 600 : 300;
        const int tickets = background ? 7 : 5;
        EXPECT_EQ(store.GetInt("gameManager_nowCoin"), coins) << "background " << background;
        EXPECT_EQ(game->nowCoin, coins);
        EXPECT_EQ(store.GetInt("gameManager_nowLotteryTicket"), tickets);
        EXPECT_EQ(game->nowLotteryTicket, tickets);
        engine::Application::NotifyPause(false);
        ForgetManager<GameManager>();
        // Without this the second pass would load the counts saved by the first instead of the
        // start constants.
        store.DeleteAll();
    }
}

TEST_F(GameManagerTest, TheBackKeyWaitsForOpenWindowsUnlessTheTutorialOrResultsHoldThem) {
    struct Case {
        bool windowOpen;
        bool tutorial;
        bool resultEnd;
        bool shown;
    };
    // In order: nothing is open; an open window holds the question back; the tutorial lifts that;
    // unfinished results lift it as well.
    for (const Case& c : std::vector<Case>{{false, false, true, true},
                                           {true, false, true, false},
                                           {true, true, true, true},
                                           {true, false, false, true}}) {
        // The case is captured by copy, so the hooks do not depend on the loop variable.
        PlugFor<bool()> windows(Hooks::windowOpen, [c] { return c.windowOpen; });
        PlugFor<bool()> results(Hooks::resultEnd, [c] { return c.resultEnd; });
        GameManager* game = Started();
        game->isTutorial = c.tutorial;
        auto* window = engine::GameObject::Create("Canvas-backTitle");
        window->SetActive(false);
        game->backTitle = window;
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
        Frame();
        Frame();
        EXPECT_EQ(window->activeSelf(), c.shown) << "window " << c.windowOpen << ", tutorial "
                                                 << c.tutorial << ", results done " << c.resultEnd;
        // The manager goes before the window, since its backTitle still points there.
        ForgetManager<GameManager>();
        engine::Object::DestroyImmediate(window);
    }
}

TEST_F(GameManagerTest, WhileTheGrandchildIsOutTheFirstReminderTellsOfHisReturn) {
    // The remaining time comes as a fraction and is cut, not rounded: 1234.9 becomes 1234.
    PlugFor<std::optional<double>()> outing(Hooks::outingRemainSec,
                                            []() -> std::optional<double> { return 1234.9; });
    Started();
    engine::Application::NotifyPause(true);
    // at(0) would throw on a missing tag, so its presence is checked first.
    ASSERT_EQ(notifications->scheduled().count(0), 1u);
    EXPECT_EQ(notifications->scheduled().at(0).message, "msg1");
    EXPECT_EQ(notifications->scheduled().at(0).seconds, 1234);
}

}  // namespace
