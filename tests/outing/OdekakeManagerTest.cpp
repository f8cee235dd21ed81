/*
 * Exercises how an outing is planned, run, simulated over time away, and saved. A test shapes the
 * event, item and place tables, then calls Start(), which opens the scene and hands the tables
 * over. Depart() goes straight to planning and departure, while Check() adds up time and draws
 * whether to leave. The executor's finish signal ends the outing and sets odekakeResultWait, which
 * blocks further departures until Check() starts the results. Notices and results go through
 * static hooks, so a test that plugs one has to put the earlier function back.
 */
#include "outing/OdekakeManager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/DayManager.h"
#include "core/ExecManager.h"
#include "core/GameManager.h"
#include "core/RandomEntry.h"
#include "core/SaveManager.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "items/BagManager.h"
#include "items/CollectionManager.h"
#include "items/ItemManager.h"
#include "outing/PlaceManager.h"
#include "support/ItemsScene.h"

namespace {

using EventParam = Entity_OdekakeEventParam::Param;

// An event row: repeatable, no needs, weight 10, random.
EventParam Ev(const char* place, int collection = -1) {
    // Zero would be a real value in several fields: item 0 exists, and a NUM_OF_EVENT_EXECUTE of 0
    // forces the event while nothing has been drawn at its place. The conditions not in use are
    // therefore set to -1.
    EventParam e;
    e.PLACE = place;
    e.IMAGE_ID = -1;
    e.REPEAT = true;
    e.NEED_EVENT_ID = -1;
    e.NEED_STORY_EVENT_ID = -1;
    e.NEEDITEM = -1;
    e.WEIGHT = 10;
    e.COLLECTION = collection;
    e.NUM_OF_EVENT_EXECUTE = -1;
    e.EXEC_STORY_ID = -1;
    return e;
}

// The items scene (see ItemsScene.h) with the outing manager, its executor,
// the day, the clock and the picker; events are shaped before Start().
class OdekakeManagerTest : public ItemsScene {
  protected:
    OdekakeManagerTest() {
        // Plug returns the function it replaces, which is kept for the destructor. The hook is
        // static and this lambda holds the fixture's pointer, so leaving it plugged would let a
        // later call reach a destroyed fixture.
        previousNotice = OdekakeManager::showNotice.Plug(
            [this](const std::string& key) { notices.push_back(key); });
        // By default one repeatable event at 家 and one at 浜.
        events.list = {Ev("家"), Ev("浜")};
    }
    ~OdekakeManagerTest() override { OdekakeManager::showNotice.Plug(previousNotice); }

    // Events have to be shaped before this call, because the manager is given its own copy of
    // them. Load() comes last, once the table and the collaborators are in place.
    void Start() {
        Open();
        AddOuting();
        outing->Load();
    }

    // Builds the outing's objects but stops short of Load(), so that a caller can first set values
    // such as clock->sleepSec on the new objects.
    void AddOuting() {
        engine::GameObject::Create("RandomEntry")->AddComponent<RandomEntry>();
        day = engine::GameObject::Create("DayManager")->AddComponent<DayManager>();
        clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        engine::GameObject* execObject = engine::GameObject::Create("OdekakeExecObj");
        exec = execObject->AddComponent<ExecManager>();
        execObject->AddComponent<OdekakeExecObj>();
        // Joins the timer to the outing: when the executor's run finishes,
        // OdekakeExecObj::Finish() is called. Tests that bring him home through QuickReturn() or
        // through time away need this link.
        exec->execFinish.AddListener(
            [execObject] { execObject->GetComponent<OdekakeExecObj>()->Finish(); });
        outing = engine::GameObject::Create("OdekakeManager")->AddComponent<OdekakeManager>();
        outing->execManagerObj = execObject;
        outing->SetNightEventCount(3);
        // A copy of the fixture's table, so later edits to events do not reach the manager.
        outing->SetTable(std::make_shared<Entity_OdekakeEventParam>(events));
    }

    // Saves the outing with the rest and starts a fresh scene on the store.
    void Reopen(double sleepSec = 0) {
        // The outing is saved separately, before SaveAndReopen() replaces the scene. AddOuting()
        // then creates a new clock, so sleepSec can be set only after it and before Load(), where
        // the time away is applied.
        outing->Save();
        SaveAndReopen();
        AddOuting();
        clock->sleepSec = sleepSec;
        outing->Load();
    }

    // The list of equipped places is derived from the bag, so it is cleared and rebuilt after the
    // slot changes. Adding an item alone would leave the list describing the earlier bag.
    void Equip(int slot, int id) {
        bag->Add(slot, id);
        bag->InitEquipItemPlaceList();
        bag->SetEquipItemPlaceList();
    }

    // The picker as EntryOdekakePlace leaves it, as (place, weight) pairs.
    std::vector<std::pair<int, int>> Candidates(int budget) {
        // Entries from an earlier call would otherwise mix with the new ones, since the picker is
        // a shared instance.
        RandomEntry::instance().Init();
        outing->EntryOdekakePlace(budget);
        std::vector<std::pair<int, int>> got;
        for (const auto& e : RandomEntry::instance().entries()) got.emplace_back(e.id, e.weight);
        return got;
    }

    // A departure that no guard stops (the day just began).
    bool Depart() { return outing->CreateEventLog(false, -1, 0); }

    Entity_OdekakeEventParam events;
    std::vector<std::string> notices;
    // These four pointers are set by AddOuting() and refer to the current scene's objects. After a
    // reopen they point to new objects, so values needed for a comparison must be copied
    // beforehand.
    OdekakeManager* outing = nullptr;
    DayManager* day = nullptr;
    TimeManager* clock = nullptr;
    ExecManager* exec = nullptr;

  private:
    Slot<void(const std::string&)>::Function previousNotice;
};

// ---- planning -------------------------------------------------------------------

TEST_F(OdekakeManagerTest, WithoutItemsOneStopAndWithTimeItemsNoPlaceTwice) {
    // Every open place has endless repeatable events.
    events.list = {Ev("家"),   Ev("家"),   Ev("庭"), Ev("庭"),
                   Ev("縁側"), Ev("縁側"), Ev("浜"), Ev("浜")};
    Start();
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        bag->Add(0, -1);
        bag->Add(1, -1);
        ASSERT_TRUE(Depart());
        EXPECT_EQ(outing->placeList.size(), 1u);
        EXPECT_EQ(outing->odekakeReturnTime, 600.0f);  // the shortest place, 10 min
        // Clearing the flag by hand skips the return. A real return would set odekakeResultWait,
        // and the next departure would be refused.
        outing->isOutMago = false;

        // 60 + 90 minutes: every open place fits, each at most once.
        Equip(0, 0);
        Equip(1, 1);
        ASSERT_TRUE(Depart());
        const std::set<int> distinct(outing->placeList.begin(), outing->placeList.end());
        EXPECT_EQ(distinct.size(), outing->placeList.size());
        // Four places are open and have events: 家, 庭, 縁側 and 浜. There are eight events, but the
        // plan stops at four because a place already chosen is not visited again, even with an
        // unused event left.
        EXPECT_EQ(outing->placeList.size(), 4u);
        EXPECT_EQ(outing->odekakeEventList.size(), 4u);
        outing->isOutMago = false;
    }
}

TEST_F(OdekakeManagerTest, PlaceTagItemsReplaceThePlaceWeightOncePerSlot) {
    // 浜 (SEA, weight 10) and 家 (weight 30) are the only places with events.
    places.list[0].WEIGHT = 30;
    // Item 6 gets the same tag as 浜 and a weight of 50, far enough from the place's own 10 to show
    // whether the two are added or one replaces the other.
    items.list[6].CATEGORY = "SEA";
    items.list[6].ADD_WEIGHT = 50;
    Start();
    struct Case {
        std::vector<int> slots;
        std::vector<std::pair<int, int>> want;
    };
    // One SEA item turns the 10 of 浜 into 50, not 60. A second one does not raise that entry to
    // 100 but adds another entry of 50, so 浜 then holds 100 of the total 130. The untagged 家 stays
    // at 30.
    const Case cases[] = {
        {{}, {{0, 30}, {4, 10}}},
        {{2}, {{0, 30}, {4, 50}}},
        {{2, 3}, {{0, 30}, {4, 50}, {4, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots.size());
        for (int slot = 0; slot < BagManager::BAGMAX; ++slot) bag->Add(slot, -1);
        for (int slot : c.slots) bag->Add(slot, 6);
        bag->InitEquipItemPlaceList();
        bag->SetEquipItemPlaceList();
        EXPECT_EQ(Candidates(100), c.want);
    }
    // With one SEA item 浜 comes up about 50 times in 80.
    bag->Add(3, -1);
    bag->InitEquipItemPlaceList();
    bag->SetEquipItemPlaceList();
    // Fills the picker once for the whole series of draws. Get() leaves the entries in place, so
    // the odds stay the same from draw to draw.
    Candidates(100);
    engine::Random::InitState(5);
    int sea = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        if (RandomEntry::instance().Get() == 4) ++sea;
    }
    // The expected share is 50 / (30 + 50) = 0.625. Over 4000 draws the standard deviation is
    // about 0.008, so a margin of 0.03 is nearly four of them.
    EXPECT_NEAR(sea / 4000.0, 50.0 / 80.0, 0.03);
}

TEST_F(OdekakeManagerTest, PlaceCandidatesNeedTimeWeightAnOpenPlaceAndAnEvent) {
    // 病院 has events but no weight; 山 is closed; 縁側 has no event.
    events.list = {Ev("家"), Ev("浜"), Ev("病院"), Ev("山")};
    Start();
    EXPECT_EQ(Candidates(100), (std::vector<std::pair<int, int>>{{0, 10}, {4, 10}}));
    // 浜 takes 20 minutes and drops out at 19, while 家 with its 10 still fits. At 9 neither fits,
    // and the picker stays empty.
    EXPECT_EQ(Candidates(19), (std::vector<std::pair<int, int>>{{0, 10}}));
    EXPECT_TRUE(Candidates(9).empty());
}

TEST_F(OdekakeManagerTest, EventEligibility) {
    // Rows at 家 in table order, with what each tests.
    auto nth = Ev("家");  // 0: forced as the third event at the place
    // The number is compared with the count of events drawn at the place, not with this event's
    // own count. The row is forced when that count is exactly 2.
    nth.NUM_OF_EVENT_EXECUTE = 2;
    auto never = Ev("家");  // 1: not repeatable, 99: never drawn
    never.REPEAT = false;
    never.NEED_EVENT_ID = 99;
    auto repeat99 = Ev("家");  // 2: repeatable: its need is not read
    repeat99.NEED_EVENT_ID = 99;
    auto needs2 = Ev("家");  // 3: needs event 2 to have happened
    needs2.REPEAT = false;
    needs2.NEED_EVENT_ID = 2;
    auto itemBound = Ev("家");  // 4: needs item 0 in the bag
    itemBound.NEEDITEM = 0;
    auto first = Ev("家");  // 5: forced while it never happened
    first.NUM_OF_EVENT_EXECUTE = 0;
    events.list = {nth, never, repeat99, needs2, itemBound, first};
    Start();
    // Returns the forced row, or -1, together with the ids left in the picker. It starts from an
    // empty picker each time, so a test can change one condition and ask again.
    const auto drawable = [&] {
        RandomEntry::instance().Init();
        const int forced = outing->EntryOdekakeEvent(0, false);
        std::vector<int> ids;
        for (const auto& e : RandomEntry::instance().entries()) ids.push_back(e.id);
        return std::make_pair(forced, ids);
    };

    // Nothing drawn at 家 yet: row 0 waits for two earlier events, row 5
    // never happened and is forced.
    EXPECT_EQ(drawable().first, 5);
    // It stays forced while nothing was drawn at 家, even once it happened.
    outing->odekakeEventCount[5] = 1;
    // The event's own count is now 1, yet the result is unchanged: a row with NUM_OF_EVENT_EXECUTE
    // set looks at the count of 家, which is still 0.
    EXPECT_EQ(drawable().first, 5);
    place->AddOdekakeEventCount("家");
    // With a count of 1 at 家, neither row 5 (wants 0) nor row 0 (wants 2) is forced, and such rows
    // do not enter the picker either. Row 1 lacks event 99, row 3 lacks event 2 and row 4 lacks
    // its item, which leaves row 2.
    EXPECT_EQ(drawable(), std::make_pair(-1, std::vector<int>{2}));

    // The item-bound row joins while its item is in the bag.
    Equip(0, 0);
    EXPECT_EQ(drawable(), std::make_pair(-1, std::vector<int>{2, 4}));
    // In check mode the item is not asked for.
    bag->Add(0, -1);
    outing->EntryOdekakeEvent(0, true);
    // Check mode puts its answer in checkEntryOdekakeEvent, so the list is read from there and not
    // from the picker.
    EXPECT_EQ(outing->checkEntryOdekakeEvent, (std::vector<int>{2, 4}));

    // Once row 2 happened, row 3 may; once row 3 happened, never again.
    outing->odekakeEventCount[2] = 1;
    // Row 2 stays drawable after it happened because it is repeatable. Its count of 1 also meets
    // the need of row 3, which drops out again as soon as its own count rises.
    EXPECT_EQ(drawable().second, (std::vector<int>{2, 3}));
    outing->odekakeEventCount[3] = 1;
    EXPECT_EQ(drawable().second, (std::vector<int>{2}));

    // After two events at 家, row 0 is forced whatever the weights.
    place->AddOdekakeEventCount("家");
    EXPECT_EQ(drawable().first, 0);
    // ...but not when it is already on this outing.
    outing->odekakeEventList.push_back(0);
    // Events already on the current outing are skipped even when their condition holds. Without
    // this a forced row could be planned twice in one outing.
    EXPECT_EQ(drawable().first, -1);
}

TEST_F(OdekakeManagerTest, ARepeatableEventComesOncePerOuting) {
    events.list = {Ev("家")};
    Start();
    Equip(0, 1);  // 90 minutes: room for more stops than 家 has events
    ASSERT_TRUE(Depart());
    // The only event is used up by the first stop, so the plan ends there with most of the 90
    // minutes unspent.
    EXPECT_EQ(outing->odekakeEventList, (List<int>{0}));
    EXPECT_EQ(outing->placeList, (List<int>{0}));
    EXPECT_TRUE(outing->isLotteryOdekakeEvent[0]);
}

TEST_F(OdekakeManagerTest, ADestinationItemInSlotFiveIsTheFirstStopBeyondTheBudget) {
    Start();
    // No time item: a 10-minute budget; 浜 takes 20.
    Equip(5, 7);
    ASSERT_TRUE(Depart());
    ASSERT_FALSE(outing->placeList.empty());
    EXPECT_EQ(outing->placeList[0], 4);
    // Only the forced stop counts: its 20 minutes already exceed the budget of 10, so nothing is
    // added after it.
    EXPECT_EQ(outing->odekakeReturnTime, 20 * 60.0f);
    // The bag went along, its copy stayed.
    EXPECT_EQ(bag->GetEquipItemId(5), -1);
    EXPECT_EQ(outing->odekakeBagItemList[5].id, 7);
    // The derived place list is cleared along with the slot. Otherwise the next outing would still
    // be sent to 浜 with no item in the bag.
    EXPECT_EQ(bag->equipItemPlaceList[5], BagManager::kNone);
}

TEST_F(OdekakeManagerTest, OwnedCollectionsAreRecordedAsNone) {
    events.list = {Ev("家", 3)};
    Start();
    ASSERT_TRUE(Depart());
    EXPECT_EQ(outing->odekakeCollectionId, (List<int>{3}));
    collection->AddCollection(3);
    outing->isOutMago = false;
    ASSERT_TRUE(Depart());
    // The event is still chosen and still has an entry in the list. Only the id in it becomes -1,
    // so the list keeps one entry for the one event.
    EXPECT_EQ(outing->odekakeCollectionId, (List<int>{-1}));
    EXPECT_EQ(outing->odekakeCollectionCount, 1);
    EXPECT_EQ(outing->storyCollectionId, (List<int>{-1}));
}

TEST_F(OdekakeManagerTest, AnEventlessPlaceEndsThePlanWithItsTimeSpent) {
    // 浜 is forced but has nothing to happen.
    events.list = {Ev("家")};
    Start();
    Equip(5, 7);
    ASSERT_TRUE(Depart());
    // The stop is recorded before an event is looked for, so placeList can be longer than
    // odekakeEventList. Code that reads both must not assume equal lengths.
    EXPECT_EQ(outing->placeList, (List<int>{4}));
    EXPECT_TRUE(outing->odekakeEventList.empty());
    EXPECT_EQ(outing->odekakeReturnTime, 20 * 60.0f);
}

TEST_F(OdekakeManagerTest, TheTutorialGoesToItsOwnEventAndNoCheckRuns) {
    // Row 73 at 庭; everything else at 家.
    events.list.assign(74, Ev("家"));
    events.list[73] = Ev("庭");
    Start();
    game->isTutorial = true;
    // Ten spans would be more than enough to force a departure in normal play. During the tutorial
    // the time is not even added up, so time stays 0.
    outing->Check(outing->probTime * 10);
    EXPECT_FALSE(outing->isOutMago);
    EXPECT_EQ(outing->time, 0);
    Equip(0, 1);  // 90 minutes, yet one stop
    outing->Odekake();
    EXPECT_TRUE(outing->isOutMago);
    EXPECT_EQ(outing->placeList, (List<int>{1}));
    EXPECT_EQ(outing->odekakeEventList, (List<int>{73}));
    game->isTutorial = false;
}

// ---- the run --------------------------------------------------------------------

TEST_F(OdekakeManagerTest, TheFifthCheckAlwaysDepartsAndADayChangeKeepsTheCount) {
    Start();
    EXPECT_EQ(outing->nowProb, 20);
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        outing->isOutMago = false;
        outing->probCount = 1;
        outing->nowProb = 20;
        int checks = 0;
        // The limit of 10 ends the loop if departures are refused for some reason, so the test
        // fails rather than hangs.
        while (!outing->isOutMago && checks < 10) {
            outing->Check(outing->probTime);
            ++checks;
            if (!outing->isOutMago) {
                // A failed check raises probCount first and then derives nowProb from it, so the
                // two have to agree after each failure.
                EXPECT_EQ(outing->nowProb, outing->probCount * 20);
            }
        }
        EXPECT_LE(checks, 5);
        // A departure puts the count back to 1, so the next outing starts again from the lowest
        // chance.
        EXPECT_EQ(outing->probCount, 1);
    }
    outing->isOutMago = false;
    outing->probCount = 3;
    outing->time = 50;
    // The elapsed time is dropped and the chance is worked out again from the kept count: 3 * 20 =
    // 60.
    outing->ResetProb();
    EXPECT_EQ(outing->time, 0);
    EXPECT_EQ(outing->nowProb, 60);
    EXPECT_EQ(outing->probCount, 3);
}

TEST_F(OdekakeManagerTest, AFullBagChecksTwiceAsOftenAtEightyPercent) {
    Start();
    Equip(0, 9);
    // With item 9 equipped, half a span is enough. One second short of it the time only adds up;
    // the next second makes the check fire and clears the time.
    outing->Check(outing->probTime * 0.5f - 1);
    EXPECT_EQ(outing->time, outing->probTime * 0.5f - 1);
    outing->probCount = 2;
    engine::Random::InitState(1);
    outing->Check(1);
    EXPECT_EQ(outing->time, 0);
}

TEST_F(OdekakeManagerTest, DepartureGuards) {
    Start();
    struct Case {
        const char* what;
        float remaining;
        bool resultWait;
        bool backDate;
        bool notice;
        bool departs;
    };
    // The shortest place takes 10 minutes: 11 must be left.
    const Case cases[] = {
        {"659 s left", 659, false, false, false, false},
        {"660 s left", 660, false, false, false, true},
        {"results waiting", 7200, true, false, false, false},
        {"clock turning back", 7200, false, true, false, false},
        {"notice shown", 7200, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        outing->isOutMago = false;
        outing->odekakeResultWait = c.resultWait;
        day->isBackDate = c.backDate;
        // The hook refers to this case's data, so the earlier function is put back at the end of
        // the same round.
        auto before = OdekakeManager::noticeShown.Plug([&] { return c.notice; });
        Equip(0, 9);
        // The day's clock counts up to baseDayTime, so the time left is set by placing the clock
        // that far before the end.
        day->time = DayManager::baseDayTime - c.remaining;
        EXPECT_EQ(Depart(), c.departs);
        EXPECT_EQ(outing->isOutMago, c.departs);
        // A refusal leaves the bag alone.
        EXPECT_EQ(bag->GetEquipItemId(0), c.departs ? -1 : 9);
        OdekakeManager::noticeShown.Plug(before);
    }
}

TEST_F(OdekakeManagerTest, SpeedItemsHalveOrQuarterTheOuting) {
    // A 30-minute budget and one 30-minute place (森, opened).
    events.list = {Ev("森")};
    items.list[0].TIME = 30;
    Start();
    // 森 is closed in a new game. It can be opened only after Start(), when the place manager
    // exists.
    place->OnVisitable(7);
    struct Case {
        std::vector<int> speedItems;
        float seconds;
    };
    // 30 minutes are 1800 s, and one speed item makes that 900. A quarter would be 450 s, or 7.5
    // minutes, but the time is cut to whole minutes: 7 * 60 = 420.
    const Case cases[] = {{{}, 1800}, {{2}, 900}, {{2, 3}, 420}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        outing->isOutMago = false;
        // Each departure empties the bag, so the time item and the speed items are put in again
        // for each case.
        bag->Add(0, 0);
        for (size_t i = 0; i < c.speedItems.size(); ++i) {
            bag->Add(2 + static_cast<int>(i), c.speedItems[i]);
        }
        ASSERT_TRUE(Depart());
        EXPECT_EQ(outing->placeList, (List<int>{7}));
        EXPECT_EQ(outing->odekakeReturnTime, c.seconds);
        // The executor must run for the shortened time, not the planned one, or he would come home
        // later than the outing says.
        EXPECT_EQ(exec->nowParam.duration, c.seconds);
    }
}

TEST_F(OdekakeManagerTest, TheReturnWaitsForATapAndThenStartsTheResults) {
    Start();
    int started = 0;
    auto before = OdekakeManager::startResults.Plug([&] { ++started; });
    ASSERT_TRUE(Depart());
    EXPECT_EQ(notices, (std::vector<std::string>{OdekakeManager::kWentOutKey}));
    EXPECT_FLOAT_EQ(outing->GetRemainTime(), 600);
    outing->QuickReturn();
    EXPECT_FALSE(outing->isOutMago);
    EXPECT_TRUE(outing->odekakeResultWait);
    // While results wait, a departure is refused even though nobody is out. Otherwise a new plan
    // could replace the lists the results still need.
    EXPECT_FALSE(outing->CreateEventLog(false, -1, 0));
    // No time is added here. Check() deals with waiting results first: it clears the flag and
    // starts them.
    outing->Check(0);
    EXPECT_FALSE(outing->odekakeResultWait);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(notices.back(), OdekakeManager::kCameBackKey);
    // A second quick return has no outing to end.
    outing->QuickReturn();
    EXPECT_FALSE(outing->odekakeResultWait);
    OdekakeManager::startResults.Plug(before);
}

TEST_F(OdekakeManagerTest, AnEmptyOutingEndsSilently) {
    events.list = {};
    Start();
    int started = 0;
    auto before = OdekakeManager::startResults.Plug([&] { ++started; });
    Equip(0, 9);
    // A departure with no stop still counts as one: it returns true and takes the bag. The
    // difference shows at the return, which leaves no results waiting.
    ASSERT_TRUE(Depart());
    EXPECT_TRUE(outing->placeList.empty());
    EXPECT_EQ(outing->odekakeReturnTime, 0);
    EXPECT_EQ(bag->GetEquipItemId(0), -1);
    outing->QuickReturn();
    outing->Check(0);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(outing->odekakeResultWait);
    OdekakeManager::startResults.Plug(before);
}

TEST_F(OdekakeManagerTest, WhereHeIsFollowsThePlacesFullTimes) {
    Start();
    EXPECT_EQ(outing->GetNextPlace(), 0);
    outing->isOutMago = true;
    outing->placeList = {4, 1};  // 20 then 10 minutes
    // The outing is set up by hand, so the executor has to be initialised before its elapsedTime
    // can be moved.
    exec->Init(0, true);
    struct Case {
        float elapsed;
        int place;
    };
    // The stops' times are walked in order: 浜 covers 0 to 1199 s, and 庭 begins at 1200. Past the
    // end of the plan the last stop remains the answer.
    for (const Case& c : {Case{0, 4}, Case{1199, 4}, Case{1200, 1}, Case{99999, 1}}) {
        SCOPED_TRACE(c.elapsed);
        exec->nowParam.elapsedTime = c.elapsed;
        EXPECT_EQ(outing->GetNextPlace(), c.place);
    }
    // A damaged stop is passed over.
    outing->placeList = {42, 4};
    exec->nowParam.elapsedTime = 0;
    EXPECT_EQ(outing->GetNextPlace(), 4);
}

// ---- time away ----------------------------------------------------------------------

TEST_F(OdekakeManagerTest, AnHourAwayBringsBackATwentyMinuteOuting) {
    events.list = {Ev("浜")};
    Start();
    Equip(5, 7);
    ASSERT_TRUE(Depart());
    ASSERT_EQ(outing->odekakeReturnTime, 1200);
    // The absence of 3600 s is longer than the saved 1200 s, so the run finishes during Load().
    // The results are not started there; they wait for the next Check().
    Reopen(3600);
    EXPECT_FALSE(outing->isOutMago);
    EXPECT_TRUE(outing->odekakeResultWait);
    EXPECT_EQ(outing->odekakeEventList, (List<int>{0}));
    outing->Check(0);
    EXPECT_FALSE(outing->odekakeResultWait);
}

TEST_F(OdekakeManagerTest, AnOutingThatLeftWhileAwayIsShortenedByTheRestOfTheAbsence) {
    // A 30-minute outing to 森; the check fires after one span, sure to succeed.
    events.list = {Ev("森")};
    items.list[0].TIME = 30;
    struct Case {
        double restSec;
        bool back;
        float duration;
    };
    bool first = true;
    // The expected durations are the full outing less the rest of the absence: 1800 - 1200 = 600
    // and 1800 - 600 = 1200.
    for (const Case& c : {Case{1200, true, 600}, Case{600, false, 1200}}) {
        SCOPED_TRACE(c.restSec);
        notices.clear();
        if (first) {
            Start();
        } else {
            // Reopen() is not used here because it also saves the outing, which would carry the
            // first case's outing into the second.
            SaveAndReopen();
            AddOuting();
            outing->Load();
        }
        first = false;
        place->OnVisitable(7);
        Equip(0, 0);
        // A chance of 100 makes the departure certain at the first check, so the time left after
        // it is known: sleepSec less one span.
        outing->probCount = 5;
        outing->nowProb = 100;
        clock->sleepSec = outing->probTime + c.restSec;
        outing->OdekakeLoad();
        EXPECT_EQ(outing->placeList, (List<int>{7}));
        EXPECT_EQ(exec->nowParam.duration, c.duration);
        EXPECT_EQ(outing->isOutMago, !c.back);
        EXPECT_EQ(outing->odekakeResultWait, c.back);
        EXPECT_EQ(notices.back(),
                  c.back ? OdekakeManager::kWentOutKey : OdekakeManager::kStillOutKey);
    }
}

TEST_F(OdekakeManagerTest, NoSimulationAfterAnInterruptedResultSequence) {
    Start();
    // The flag lives in the store and is read when the absence is worked out, so it is written
    // before OdekakeLoad(). With the chance at 100, this value is the only thing here that keeps
    // him at home.
    SaveManager::instance().Write(OdekakeManager::kResultEndKey, false);
    outing->probCount = 5;
    outing->nowProb = 100;
    clock->sleepSec = 3600;
    outing->OdekakeLoad();
    EXPECT_FALSE(outing->isOutMago);
    EXPECT_EQ(outing->time, 0);
    SaveManager::instance().Write(OdekakeManager::kResultEndKey, true);
    // Just over one 60-second span, so a single check fires, and it is certain to succeed.
    clock->sleepSec = 61;
    outing->OdekakeLoad();
    EXPECT_TRUE(outing->isOutMago);
}

TEST_F(OdekakeManagerTest, AfterTheDaysEndOnlyTheRestOfThatDayCounts) {
    Start();
    // The time left in the day is recorded by this call, so it has to come before the day's clock
    // is moved to its end.
    outing->Save();  // the day had 7200 s left
    day->time = DayManager::baseDayTime;
    // A clock that says a billion seconds: only 7199 are simulated, every
    // departure refused while results wait, one check each 60 s.
    clock->sleepSec = 1e9;
    outing->odekakeResultWait = true;
    outing->OdekakeLoad();
    EXPECT_FALSE(outing->isOutMago);
    // 7199 s hold 119 full spans of 60 s, or 7140 s. The 59 s left over stay in time towards the
    // next check.
    EXPECT_FLOAT_EQ(outing->time, 7199 - 119 * 60);
}

// ---- save and load ----------------------------------------------------------------------

TEST_F(OdekakeManagerTest, TheStateAndTheConversationEntriesSurviveALoad) {
    Start();
    ASSERT_TRUE(Depart());
    Entity_StoryEventParam::Param talk;
    talk.CHARA = "さやか";
    talk.STORY_ID = 4;
    talk.PLACE = "浜";
    talk.IMAGE_PLACE = "浜2";
    talk.ORDER = 2;
    talk.DAY_START = 3;
    talk.DAY_END = 9;
    talk.NEED_STORY_EVENT_ID = {1, 2};
    talk.ITEM = 5;
    talk.ITEM_NUM = 2;
    talk.COLLECTION = 11;
    talk.ADD_CHARA = {"ドン"};
    talk.AFTER_OMOIDE_EVENT_ID = 6;
    talk.IS_NIGHT = true;
    auto quiet = talk;  // a conversation that opens nobody
    quiet.ADD_CHARA.clear();
    // The middle entry is empty, and the last one has a conversation but no ADD_CHARA names. The
    // two must stay distinct after a load, and the positions must not shift.
    outing->storyEventParam = {talk, std::nullopt, quiet};
    outing->odekakeEventCount[1] = 7;
    outing->isView[1] = true;
    // Index 2 is the last valid one, since AddOuting() sets three night events.
    outing->isNightOmoideEvent[2] = true;
    outing->probCount = 3;
    outing->nowProb = 60;
    outing->time = 12.5f;
    outing->Save();

    SaveManager& save = SaveManager::instance();
    std::string text;
    save.Read("OdekakeManager_chara0", text);
    EXPECT_EQ(text, "さやか");
    save.Read("OdekakeManager_addChara1_0", text);
    EXPECT_EQ(text, "null");
    // An empty entry has no chara key. Its place in the list is still kept, so the entry after it
    // is saved under index 2.
    EXPECT_FALSE(save.HasKey("OdekakeManager_chara1"));

    // Copied by value because Reopen() replaces the manager that outing points to.
    const List<int> placeList = outing->placeList;
    const List<int> eventList = outing->odekakeEventList;
    Reopen();
    EXPECT_TRUE(outing->isOutMago);
    EXPECT_EQ(outing->placeList, placeList);
    EXPECT_EQ(outing->odekakeEventList, eventList);
    EXPECT_EQ(outing->odekakeReturnTime, 600);
    EXPECT_EQ(outing->probCount, 3);
    EXPECT_EQ(outing->nowProb, 60);
    EXPECT_EQ(outing->time, 12.5f);
    EXPECT_EQ(outing->odekakeEventCount[1], 7);
    EXPECT_TRUE(outing->isView[1]);
    EXPECT_TRUE(outing->isNightOmoideEvent[2]);
    EXPECT_EQ(outing->odekakeBagItemList.size(), 6u);
    ASSERT_EQ(outing->storyEventParam.size(), 3u);
    ASSERT_TRUE(outing->storyEventParam[0]);
    auto want = talk;
    // The names come back as a list of three, filled up with empty strings. A comparison with the
    // list as it was before saving would fail.
    want.ADD_CHARA = {"ドン", "", ""};
    EXPECT_EQ(outing->storyEventParam[0]->CHARA, want.CHARA);
    EXPECT_EQ(outing->storyEventParam[0]->ADD_CHARA, want.ADD_CHARA);
    EXPECT_EQ(outing->storyEventParam[0]->NEED_STORY_EVENT_ID, want.NEED_STORY_EVENT_ID);
    EXPECT_EQ(outing->storyEventParam[0]->IMAGE_PLACE, want.IMAGE_PLACE);
    EXPECT_EQ(outing->storyEventParam[0]->COLLECTION, 11);
    EXPECT_EQ(outing->storyEventParam[0]->DAY_END, 9);
    EXPECT_TRUE(outing->storyEventParam[0]->IS_NIGHT);
    EXPECT_FALSE(outing->storyEventParam[1]);
    // Without anyone to open the conversation is still there.
    ASSERT_TRUE(outing->storyEventParam[2]);
    EXPECT_EQ(outing->storyEventParam[2]->STORY_ID, 4);
}

TEST_F(OdekakeManagerTest, ANewGameAndDamagedValues) {
    Start();
    EXPECT_EQ(outing->nowProb, 20);
    EXPECT_EQ(outing->odekakeEventCount.size(), 2u);

    outing->Save();
    // The wrong values are written over a complete save, so any key that is not touched here still
    // has a valid value.
    engine::PlayerPrefs::SetString("OdekakeManager_isOutMago", "maybe");
    engine::PlayerPrefs::SetFloat("timeSliderMaxValue", std::nanf(""));
    // A count this large must be refused before entries are read for it. The list comes back empty
    // and the key is logged.
    engine::PlayerPrefs::SetInt("OdekakeManager_storyEventParamCount", 2000000000);
    engine::PlayerPrefs::SetInt("OdekakeManager_probCount", 4);
    // The outing is not saved again here, since that would overwrite the damaged values before
    // they are loaded.
    SaveAndReopen();
    AddOuting();
    outing->Load();
    // Values are judged one by one: the valid count is kept although others in the same save are
    // refused.
    EXPECT_EQ(outing->probCount, 4);
    EXPECT_FALSE(outing->isOutMago);
    EXPECT_TRUE(Logged("OdekakeManager_isOutMago"));
    EXPECT_EQ(outing->odekakeReturnTime, 0);
    EXPECT_TRUE(Logged("timeSliderMaxValue"));
    EXPECT_TRUE(outing->storyEventParam.empty());
    EXPECT_TRUE(Logged("OdekakeManager_storyEventParamCount"));
}

TEST_F(OdekakeManagerTest, PlaceQueries) {
    auto collected = Ev("庭", 5);
    events.list = {Ev("家", 2), collected, Ev("浜", 2), Ev("浜", 4)};
    Start();
    outing->RecordEvent(1);
    outing->RecordEvent(2);
    // There are four rows, so this id names no event and is ignored. The counts below do not
    // change because of it.
    outing->RecordEvent(99);
    EXPECT_EQ(outing->GetEventMax("家"), 2);  // every home row
    EXPECT_EQ(outing->GetEventMax("浜"), 2);
    EXPECT_EQ(outing->GetEventMax("どこか"), 0);
    // Home places share one tally: the recorded event belongs to 庭, yet asking for 縁側 finds it.
    // For the same reason 家 stands at 1 of 2, or 0.5, below.
    EXPECT_EQ(outing->GetCompleteCount("縁側"), 1);
    EXPECT_FALSE(outing->isComplete("浜"));
    outing->RecordEvent(3);
    // 浜 has rows 2 and 3, and both must have happened. Repeats of one row do not make up for the
    // other.
    EXPECT_TRUE(outing->isComplete("浜"));
    EXPECT_FLOAT_EQ(outing->GetEventPercentComplete("家"), 0.5f);
    EXPECT_EQ(outing->GetPlaceCollection("浜"), (std::vector<int>{2, 4}));
    EXPECT_EQ(outing->GetPlaceFromCollectionID(5), std::optional<std::string>("庭"));
    EXPECT_EQ(OdekakeManager::GetOdekakeNameKey(0, false), "ODEKAKE_NAME01");
    // The number in the key is the id plus one, written with two digits: 0 gives 01 and 9 gives
    // 10.
    EXPECT_EQ(OdekakeManager::GetOdekakeInfoKey(9, true), "ODEKAKE_TEXT_NIGHT10");
    // More calls than the limit allows, to show that the count stops at kEventCountMax instead of
    // growing on.
    for (int i = 0; i < 10010; ++i) outing->RecordEvent(0);
    EXPECT_EQ(outing->odekakeEventCount[0], OdekakeManager::kEventCountMax);
}

}  // namespace
