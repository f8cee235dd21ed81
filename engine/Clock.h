#pragma once
// The local wall clock as .NET-style ticks: 100 ns units since
// 0001-01-01 00:00 local time, the unit saves stamp times with.
//
// Real by default. Tests and the headless runner set it (SetTicks); from
// then on it is manual: it moves only by Advance and, unless frozen, by the
// seconds of each frame, so time spent playing passes as it does for real.

#include <cstdint>

namespace engine {

struct LocalDateTime {
    int year = 1;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 1;  // 0 = Sunday
};

class Clock {
  public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // The last tick of 9999-12-31: the clock holds years 1 to 9999, as the
    // stamps of the saves do.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    static std::int64_t NowTicks();
    static LocalDateTime Now();

    static void SetTicks(std::int64_t ticks);
    static void SetDateTime(const LocalDateTime& when);
    // Moves the clock; a move past either end of its range stops there.
    static void Advance(double seconds);
    // Whether a move of this many seconds stays within the clock's range.
    static bool CanAdvance(double seconds);
    // Whether a manual clock also moves with the frames (default true).
    static void SetFollowsFrames(bool follows);
    // Back to the real clock.
    static void UseRealTime();
    static bool isManual();

    // Conversions between ticks and calendar fields (proleptic Gregorian).
    static LocalDateTime ToDateTime(std::int64_t ticks);
    static std::int64_t ToTicks(const LocalDateTime& when);

    // Used by the runtime once per frame.
    static void OnFrame(float unscaledDt);
};

}  // namespace engine
