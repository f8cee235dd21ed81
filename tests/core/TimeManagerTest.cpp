/*
 * Measures the time between a saved clock stamp and a later load. The clock is set to a fixed
 * moment and cut off from the frames, so it moves only when a test moves it. Save writes the stamp
 * to the store, Load compares it with the clock, and GetSleepSec gives the result in whole
 * seconds. Two speed settings take effect only while the debug build flag is on.
 */
#include "core/TimeManager.h"

#include <gtest/gtest.h>

#include "CoreScene.h"
#include "engine/Clock.h"
#include "engine/Time.h"

namespace {

// The date is the same for every call, so differences between stamps come from the time of day
// alone.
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
        // Set before the manager is added, so the manager never sees the real clock.
        engine::Clock::SetDateTime(At(10, 0, 0));
        engine::Clock::SetFollowsFrames(false);
        time = Add<TimeManager>("TimeManager");
    }
    // The clock is shared by the whole process and has to run normally again for later tests.
    ~TimeManagerTest() override { engine::Clock::UseRealTime(); }

    TimeManager* time = nullptr;
};

TEST_F(TimeManagerTest, StampIsTheTickCountAsDecimalTextUnderTheObjectName) {
    time->Save();
    // The key is the object's name followed by "time", so renaming the object would lose the
    // stamp.
    EXPECT_EQ(store.GetString("TimeManagertime"), std::to_string(engine::Clock::NowTicks()));
}

TEST_F(TimeManagerTest, SleepIsWholeSecondsTruncated) {
    // From 10:00:00.900 to 10:00:02.000 is 1.1 seconds, which is cut to 1.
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
    // Load leaves the stamp where it is, so the second result is 100 + 50 and not 50.
    time->Load();
    EXPECT_EQ(time->GetSleepSec(), 150.0);
}

TEST_F(TimeManagerTest, ClockSetBackGivesZero) {
    time->Save();
    engine::Clock::Advance(-3600);
    time->Load();
    // GetSleepSec stops at zero when the clock went back, while GetElapseSec keeps the sign.
    EXPECT_EQ(time->GetSleepSec(), 0.0);
    EXPECT_EQ(time->GetElapseSec(std::stoll(store.GetString("TimeManagertime"))), -3600.0);
}

TEST_F(TimeManagerTest, FirstStartKeepsZero) {
    // The store holds no stamp here, and that counts as no time passed.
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
    // The same stamp is read again, so the 60 seconds are unchanged and only the factor of 3600 is
    // new: 216000 seconds.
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
    // The time scale is global and would stay at 30 for later tests. The flag goes off first, so
    // the manager's setting no longer applies.
    engine::Debug::SetDebugBuild(false);
    engine::Time::SetTimeScale(1);
}

// A stamp that cannot be read, or that no clock can hold, credits nothing;
// the difference to it is never computed.
TEST_F(TimeManagerTest, DamagedStampIsAnErrorAndCreditsNoTime) {
    time->Save();
    engine::Clock::Advance(5);
    // The first four are not whole numbers that fit 64 bits. The last three are, so they have to
    // be refused for their range.
    const char* texts[] = {"",
                           "12ab",
                           "1.5",
                           "99999999999999999999999",
                           "-9223372036854775808",
                           "-1",
                           "3155378976000000000"};
    for (const char* text : texts) {
        time->Load();
        // Each round starts from a good stamp five seconds old, so the zero below can only come
        // from the damaged text. The Save and Advance at the end of the loop prepare this for the
        // next text.
        ASSERT_EQ(time->GetSleepSec(), 5.0);
        store.SetString("TimeManagertime", text);
        errors.clear();
        EXPECT_NO_THROW(time->Load()) << text;
        EXPECT_EQ(time->GetSleepSec(), 0.0) << text;
        EXPECT_EQ(errors.size(), 1u) << text;
        time->Save();
        engine::Clock::Advance(5);
    }
}

TEST_F(TimeManagerTest, StampStoredAsANumberReadsByItsValue) {
    const std::int64_t now = engine::Clock::NowTicks();
    // The ticks of 10:00 do not fit an int; a float holds them in steps of
    // about 2^37 ticks, so the stamp is taken from that value.
    store.SetFloat("TimeManagertime", static_cast<float>(now));
    const std::int64_t asStored = static_cast<std::int64_t>(static_cast<float>(now));
    time->Load();
    // Rounding to a float can land later than now, which makes the difference negative; the
    // expected value is then 0, as with a clock set back.
    EXPECT_EQ(
        time->GetSleepSec(),
        std::max(0.0, static_cast<double>((now - asStored) / engine::Clock::kTicksPerSecond)));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
