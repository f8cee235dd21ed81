#include "core/TimeManager.h"

#include <gtest/gtest.h>

#include "CoreScene.h"
#include "core/DataError.h"
#include "engine/Clock.h"
#include "engine/Time.h"

namespace {

engine::LocalDateTime At(int hour, int minute, int second, int millisecond = 0) {
    engine::LocalDateTime t;
    t.year = 2026;
    t.month = 8;
    t.day = 1;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    t.millisecond = millisecond;
    return t;
}

class TimeManagerTest : public CoreScene {
  protected:
    TimeManagerTest() {
        engine::Clock::SetDateTime(At(10, 0, 0));
        engine::Clock::SetFollowsFrames(false);
        time = Add<TimeManager>("TimeManager");
    }
    ~TimeManagerTest() override { engine::Clock::UseRealTime(); }

    TimeManager* time = nullptr;
};

TEST_F(TimeManagerTest, StampIsTheTickCountAsDecimalTextUnderTheObjectName) {
    time->Save();
    EXPECT_EQ(store.GetString("TimeManagertime"), std::to_string(engine::Clock::NowTicks()));
}

TEST_F(TimeManagerTest, SleepIsWholeSecondsTruncated) {
    engine::Clock::SetDateTime(At(10, 0, 0, 900));
    time->Save();
    engine::Clock::SetDateTime(At(10, 0, 2, 0));
    time->Load();
    EXPECT_EQ(time->GetSleepSec(), 1.0);
}

TEST_F(TimeManagerTest, LoadsWithoutSaveMeasureFromTheSameStamp) {
    time->Save();
    engine::Clock::Advance(100);
    time->Load();
    EXPECT_EQ(time->GetSleepSec(), 100.0);
    engine::Clock::Advance(50);
    time->Load();
    EXPECT_EQ(time->GetSleepSec(), 150.0);
}

TEST_F(TimeManagerTest, ClockSetBackGivesZero) {
    time->Save();
    engine::Clock::Advance(-3600);
    time->Load();
    EXPECT_EQ(time->GetSleepSec(), 0.0);
    EXPECT_EQ(time->GetElapseSec(std::stoll(store.GetString("TimeManagertime"))), -3600.0);
}

TEST_F(TimeManagerTest, FirstStartKeepsZero) {
    time->Load();
    EXPECT_EQ(time->GetSleepSec(), 0.0);
}

TEST_F(TimeManagerTest, BackgroundFactorAppliesOnlyInDevelopmentBuilds) {
    time->backgroundTime = TimeManager::BackgroundTime::バックグラウンドでの１秒を１時間;
    time->Save();
    engine::Clock::Advance(60);
    time->Load();
    EXPECT_EQ(time->GetSleepSec(), 60.0);

    engine::Debug::SetDebugBuild(true);
    time->Load();
    EXPECT_EQ(time->GetSleepSec(), 60.0 * 3600.0);
}

TEST_F(TimeManagerTest, GameSpeedSetsTheTimeScaleOnlyInDevelopmentBuilds) {
    time->gameSpeed = TimeManager::GameSpeed::ゲーム中の１秒を30秒;
    Frame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    engine::Debug::SetDebugBuild(true);
    Frame();
    EXPECT_EQ(engine::Time::timeScale(), 30.0f);
    engine::Debug::SetDebugBuild(false);
    engine::Time::SetTimeScale(1);
}

TEST_F(TimeManagerTest, DamagedStampIsAnErrorAndKeepsTheLastMeasure) {
    time->Save();
    engine::Clock::Advance(5);
    time->Load();
    for (const char* text : {"", "12ab", "1.5", "99999999999999999999999"}) {
        store.SetString("TimeManagertime", text);
        EXPECT_THROW(time->Load(), DataError) << text;
        EXPECT_EQ(time->GetSleepSec(), 5.0) << text;
    }
}

}  // namespace
