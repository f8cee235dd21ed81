// The wall clock in ticks: calendar conversions, and a set clock that moves
// only as told (and with the frames).

#include "engine/Clock.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::Clock;
using engine::LocalDateTime;

class ClockTest : public enginetest::EngineFixture {
  protected:
    // The clock's setting is static and outlasts the fixture, so real time is restored here or the
    // date one test sets would carry into the next.
    ~ClockTest() override { Clock::UseRealTime(); }
};

TEST_F(ClockTest, TicksAndCalendarFieldsConvertBothWays) {
    struct Case {
        LocalDateTime when;
        std::int64_t ticks;
    };
    // A tick is 100 ns, counted from the start of year 1, so one millisecond is 10,000 ticks. The
    // last field is the day of the week with Sunday as 0: 1 January 2000 was a Saturday, 6. The
    // 2024 leap day row stops one millisecond, 10,000 ticks, short of midnight.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0, 0, 1}, 0},
        {{2000, 1, 1, 0, 0, 0, 0, 6}, 630822816000000000},
        {{1970, 1, 1, 0, 0, 0, 0, 4}, 621355968000000000},
        {{2024, 2, 29, 23, 59, 59, 999, 4}, 638448479999990000},
        {{2024, 8, 1, 9, 30, 0, 0, 4}, 638581014000000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Clock::ToTicks(c.when), c.ticks) << c.when.year;
        LocalDateTime back = Clock::ToDateTime(c.ticks);
        EXPECT_EQ(back.year, c.when.year);
        EXPECT_EQ(back.month, c.when.month);
        EXPECT_EQ(back.day, c.when.day);
        EXPECT_EQ(back.hour, c.when.hour);
        EXPECT_EQ(back.minute, c.when.minute);
        EXPECT_EQ(back.second, c.when.second);
        EXPECT_EQ(back.millisecond, c.when.millisecond);
        EXPECT_EQ(back.dayOfWeek, c.when.dayOfWeek) << c.when.year;
    }
}

TEST_F(ClockTest, ASetClockMovesByAdvancesAndFrames) {
    Clock::SetDateTime({2024, 8, 1, 9, 0, 0, 0, 4});
    const std::int64_t start = Clock::NowTicks();
    EXPECT_TRUE(Clock::isManual());
    EXPECT_EQ(Clock::NowTicks(), start);  // stands still between frames

    Clock::Advance(90.5);
    EXPECT_EQ(Clock::NowTicks(), start + 905000000);

    // Thirty frames of 1/30 s are one second, without rounding drift.
    Frames(30);
    // The 90.5 s advance plus one second of frames makes 915,000,000 ticks. Cutting each frame to
    // 333,333 whole ticks would lose 10 over thirty frames and fail the tolerance of 2.
    EXPECT_NEAR(static_cast<double>(Clock::NowTicks() - start), 915000000.0, 2.0);

    Clock::SetFollowsFrames(false);
    std::int64_t frozen = Clock::NowTicks();
    Frames(30);
    EXPECT_EQ(Clock::NowTicks(), frozen);
    Clock::SetFollowsFrames(true);

    // This goes back about 31,700 years, and its 1e19 ticks do not even fit in 64 signed bits.
    Clock::Advance(-1e12);  // never before year 1
    EXPECT_EQ(Clock::NowTicks(), 0);
    EXPECT_EQ(Clock::Now().year, 1);
}

}  // namespace
