/*
 * Drives the manager of the game's day through stepped frames, saved and loaded states and the
 * hooks that higher layers answer. A day lasts 7200 seconds of game time; at its end the clock
 * stops and the night begins once nothing holds it back. The fixture freezes the calendar clock,
 * so frames move the time of day while explicit advances stand for time away from the game. The
 * managers it creates share one store, and the tests read results from the fields, the date label
 * and the rotation of the clock's hands.
 */
#include "core/DayManager.h"

#include <gtest/gtest.h>

#include "CoreScene.h"
#include "core/ConstantParam.h"
#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "core/TimeManager.h"
#include "engine/Clock.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace {

// The constants for these tests, with a month of 31 days and empty pockets at the start. The first
// entry spells out the pair type, which settles the type of the list and lets the others be plain
// braces.
std::shared_ptr<const Entity_ConstantParam> Constants() {
    auto table = std::make_shared<Entity_ConstantParam>();
    for (auto [name, value] : {std::pair<const char*, float>{"dayMax", 31},
                               {"startMoney", 0},
                               {"startLotteryTicket", 0},
                               {"startMagicClock", 0}}) {
        table->list.push_back({name, value, ""});
    }
    return table;
}

class DayManagerTest : public CoreScene {
  protected:
    DayManagerTest() {
        // A fixed date that frames do not move. Stepping thousands of frames leaves the calendar
        // at 10:00, so the away time in a test is exactly what it passes to Advance.
        engine::Clock::SetDateTime({2026, 8, 1, 10, 0, 0});
        engine::Clock::SetFollowsFrames(false);
        Add<SaveManager>("SaveManager");
        Add<ConstantParam>("ConstantParam")->SetTable(Constants());
        game = Add<GameManager>("GameManager");
        clock = Add<TimeManager>("TimeManager");
        label = Add<engine::Text>("dayText");
        needle = engine::GameObject::Create("timeNeedle");
        information = engine::GameObject::Create("information");
        information->SetActive(false);
        tutorial = engine::GameObject::Create("tutorial");
        tutorial->SetActive(false);
        // The references are scene data: set before the manager wakes up.
        engine::GameObject* holder = engine::GameObject::Create("DayManager");
        // An inactive object does not wake its components, so the fields can be filled in first.
        // SetActive(true) below then wakes the manager with its references in place.
        holder->SetActive(false);
        days = holder->AddComponent<DayManager>();
        days->debugSpeedRate = 1;
        days->dayText = label;
        days->timeNeedle = needle;
        days->informationCanvasObj = information;
        days->tutorialManagerObj = tutorial;
        holder->SetActive(true);
    }
    // The clock is shared by the whole process, so it goes back to real time for the tests that
    // run afterwards.
    ~DayManagerTest() override { engine::Clock::UseRealTime(); }

    // The time of day after the game saved at `at` seconds and stayed away.
    float LoadedAfter(float at, double away) {
        // Both managers save before the clock moves and load after it, TimeManager first each
        // time. A negative `away` plays a device clock that was set back.
        days->time = at;
        clock->Save();
        days->Save();
        engine::Clock::Advance(away);
        clock->Load();
        days->Load();
        return days->time;
    }

    GameManager* game = nullptr;
    TimeManager* clock = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject* needle = nullptr;
    engine::GameObject* information = nullptr;
    engine::GameObject* tutorial = nullptr;
    DayManager* days = nullptr;
};

TEST_F(DayManagerTest, TheClockRunsWithTheFramesAndTurnsTheNeedle) {
    // 3600 steps of one second are half a day. The needle sweeps from -15 to -165 degrees over the
    // day, so at the half it stands at -15 - 75 = -90.
    for (int i = 0; i < 3600; ++i) Frame(1.0f);
    EXPECT_FLOAT_EQ(days->time, 3600.0f);
    EXPECT_FLOAT_EQ(needle->transform()->localEulerAngles().z, -90.0f);
    EXPECT_FLOAT_EQ(days->GetRemainTime(), 3600.0f);
}

TEST_F(DayManagerTest, TheDayChangeRollsOverAtDayMaxAndCapsTheLoops) {
    struct Case {
        int day, loop, wantDay, wantLoop;
    };
    // With dayMax at 31, day 30 still moves to 31, and day 31 returns to 1 and adds a loop. The
    // loop count stops at 100: 99 becomes 100, and 100 stays.
    for (const Case c : {Case{1, 0, 2, 0}, Case{30, 0, 31, 0}, Case{31, 0, 1, 1},
                         Case{31, 99, 1, 100}, Case{31, 100, 1, 100}}) {
        days->day = c.day;
        days->loopCount = c.loop;
        days->time = 500;
        days->isNightEvent = true;
        days->SetNextDay();
        EXPECT_EQ(days->day, c.wantDay) << c.day;
        EXPECT_EQ(days->loopCount, c.wantLoop) << c.loop;
        EXPECT_EQ(days->time, 0.0f);
        EXPECT_FALSE(days->isNightEvent);
        EXPECT_EQ(label->text(), "8/" + std::to_string(c.wantDay));
    }
}

TEST_F(DayManagerTest, TimeAwayMovesTheClockUpToTheDaysEndAndTheNightStartsNextFrame) {
    EXPECT_EQ(LoadedAfter(1000, 600), 1600.0f);
    // 1000 + 10800 seconds would be 11800, so the time stops at the day's end, 7200. Loading does
    // not start the night itself; the next frame does.
    EXPECT_EQ(LoadedAfter(1000, 3 * 3600), 7200.0f);
    EXPECT_FALSE(days->isNightEvent);
    Frame();
    EXPECT_TRUE(days->isNightEvent);
    // The night holds the clock: the day does not run on.
    EXPECT_EQ(days->time, 7200.0f);
    Frame();
    EXPECT_EQ(days->time, 7200.0f);
}

TEST_F(DayManagerTest, AClockSetBackMovesTheTimeOfDayBack) {
    EXPECT_EQ(LoadedAfter(1000, -400), 600.0f);
}

TEST_F(DayManagerTest, TheNightWaitsWhileTheInformationWindowIsShown) {
    information->SetActive(true);
    days->GotoNight();
    for (int i = 0; i < 5; ++i) Frame();
    // GotoNight brings the time to the day's end, but the open window keeps the night from
    // starting however many frames pass. One frame after it closes is enough.
    EXPECT_EQ(days->time, 7200.0f);
    EXPECT_FALSE(days->isNightEvent);
    information->SetActive(false);
    Frame();
    EXPECT_TRUE(days->isNightEvent);
}

TEST_F(DayManagerTest, AtTheDaysEndTheGrandchildIsCalledBackAndTheNightWaitsForTheScene) {
    struct Case {
        const char* holder;
        bool idle, held, resultEnd;
    };
    // In each case exactly one of the three conditions stands in the way, so each is shown to hold
    // the night by itself.
    for (const Case& c : {Case{"a busy scene", false, false, true},
                          Case{"results waiting for a tap", true, true, true},
                          Case{"an unfinished result sequence", true, false, false}}) {
        int calledBack = 0;
        int nights = 0;
        // These locals are declared before the plugs whose functions refer to them. Destruction
        // runs in reverse, so each slot gets its old function back while they still exist.
        bool idle = c.idle, held = c.held, resultEnd = c.resultEnd;
        PlugFor<bool()> scene(Hooks::sceneIdle, [&] { return idle; });
        PlugFor<bool()> hold(Hooks::nightHeld, [&] { return held; });
        PlugFor<bool()> results(Hooks::resultEnd, [&] { return resultEnd; });
        PlugFor<void()> back(Hooks::dayEnded, [&] { ++calledBack; });
        PlugFor<void()> night(Hooks::nightStarts, [&] { ++nights; });
        // The case before left the night running, and a running night would hold the clock.
        days->isNightEvent = false;
        // Half a second before the end, so the first step of one second overshoots and must be cut
        // to 7200.
        days->time = 7199.5f;
        for (int i = 0; i < 3; ++i) Frame(1.0f);
        EXPECT_EQ(days->time, 7200.0f) << c.holder;
        EXPECT_FALSE(days->isNightEvent) << c.holder;
        // The call back is repeated in each frame spent at the day's end, not made once: three
        // held frames, three calls. The night hook, by contrast, fires a single time.
        EXPECT_EQ(calledBack, 3) << c.holder;
        // Nothing holds it any more.
        idle = true;
        held = false;
        resultEnd = true;
        Frame(1.0f);
        EXPECT_TRUE(days->isNightEvent) << c.holder;
        EXPECT_EQ(nights, 1) << c.holder;
        Frame(1.0f);
        EXPECT_EQ(nights, 1) << c.holder;
    }
}

TEST_F(DayManagerTest, WhileTheGrandchildIsOutTheReturnMarkPointsAtHisReturn) {
    auto* marker = engine::GameObject::Create("nowTimeImage");
    engine::Image* face = marker->AddComponent<engine::Image>();
    auto* returnMark = engine::GameObject::Create("returnHomeImage");
    days->nowTimeImage = marker;
    days->returnHomeImage = returnMark;
    days->targetImage[0] = "clock_out";
    days->targetImage[1] = "clock_home";
    days->time = 3600;
    // The answer is captured by reference, so changing this value later changes what the hook
    // reports.
    std::optional<double> away = 1800;
    {
        PlugFor<std::optional<double>()> outing(Hooks::outingRemainSec, [&] { return away; });
        // 3600 now and 1800 to go make 5400 of 7200 seconds, three quarters of the day, so the
        // mark stands at -15 - 112.5 = -127.5 degrees.
        days->SetNeedleImage();
        EXPECT_EQ(face->sprite(), "clock_out");
        EXPECT_TRUE(returnMark->activeSelf());
        // Back at three quarters of the day.
        EXPECT_FLOAT_EQ(returnMark->transform()->localEulerAngles().z, -15.0f - 150.0f * 0.75f);
        // A return past the day's end points at the end.
        away = 7200;
        days->SetNeedleImage();
        EXPECT_FLOAT_EQ(returnMark->transform()->localEulerAngles().z, -165.0f);
    }
    // The plug ended with its block, so nothing reports an outing any more. The face goes back to
    // the second image and the mark is hidden.
    days->SetNeedleImage();
    EXPECT_EQ(face->sprite(), "clock_home");
    EXPECT_FALSE(returnMark->activeSelf());
}

TEST_F(DayManagerTest, ADayChangeDuringTheTutorialKeepsTheDayAndShowsTheTutorial) {
    game->isTutorial = true;
    days->day = 4;
    // With the tutorial on, the change of day leaves the number alone and opens the tutorial
    // object, which the fixture had made inactive.
    days->SetNextDay();
    EXPECT_EQ(days->day, 4);
    EXPECT_TRUE(tutorial->activeSelf());
}

TEST_F(DayManagerTest, TheTutorialStopsTheClockUnlessItsDemonstrationRuns) {
    game->isTutorial = true;
    Frame(1.0f);
    EXPECT_EQ(days->time, 0.0f);
    days->StartTutorialDemo();
    Frame(1.0f);
    EXPECT_EQ(days->time, 1.0f);
}

TEST_F(DayManagerTest, TheDateLabelsAroundTheNight) {
    struct Case {
        int day;
        std::string next, prev;
    };
    // Both labels are worked out from the same day, so showing the next one does not move it: 30
    // gives 31 and then 29. The next label wraps from 31 to 1, while the previous one of day 1
    // reads 0.
    for (const Case& c :
         {Case{30, "8/31", "8/29"}, Case{31, "8/1", "8/30"}, Case{1, "8/2", "8/0"}}) {
        days->day = c.day;
        days->DispNextDay();
        EXPECT_EQ(label->text(), c.next);
        days->DispPrevDay();
        EXPECT_EQ(label->text(), c.prev);
    }
}

TEST_F(DayManagerTest, SaveAndLoadKeepEverySavedField) {
    days->day = 12;
    days->loopCount = 3;
    days->isBackDate = true;
    // Away for 0 seconds, so the time must come back as 250 exactly and the end time stored below
    // is still the fixture's 10:00:00.
    EXPECT_EQ(LoadedAfter(250, 0), 250.0f);
    EXPECT_EQ(store.GetString("dayManager_gameEndTime"), "2026/08/01 10:00:00");
    // Spoils the fields in memory first, so the values checked afterwards can only have come from
    // the store.
    days->day = 1;
    days->loopCount = 0;
    days->isBackDate = false;
    days->Load();
    EXPECT_EQ(days->day, 12);
    EXPECT_EQ(days->loopCount, 3);
    EXPECT_TRUE(days->isBackDate);
    EXPECT_EQ(label->text(), "8/12");
}

TEST_F(DayManagerTest, AnEndTimeThatNoLongerParsesIsAnError) {
    // Writes a complete record first, so the end time is the one thing wrong with it. The texts
    // are empty, not a date, a month 13 and a time without seconds.
    LoadedAfter(250, 0);
    for (const char* text : {"", "yesterday", "2026/13/01 10:00:00", "2026/08/01 10:00"}) {
        store.SetString("dayManager_gameEndTime", text);
        days->day = 5;
        EXPECT_THROW(days->Load(), DataError) << text;
        // The day set just before the call has to survive, so Load must reject the end time before
        // it takes over the stored day.
        EXPECT_EQ(days->day, 5) << text;
    }
}

}  // namespace
