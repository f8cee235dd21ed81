/*
 * Keeps local time as a tick count and converts it to and from calendar fields. One static
 * ClockState selects the source: NowTicks reads the system clock until SetTicks, SetDateTime or
 * Advance makes the clock manual, and then returns the stored ticks. OnFrame passes frame time on
 * to Advance, which carries fractions of a tick over to the next call. UseRealTime resets the
 * whole state, including the choice to follow frames.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t kTicksPerDay = 86400LL * Clock::kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719162;

struct ClockState {
    bool manual = false;
    bool followsFrames = true;
    std::int64_t ticks = 0;
    double carry = 0.0;  // sub-tick remainder of frame advances
};

ClockState& state() {
    static ClockState s;
    return s;
}

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from 1 March, which puts the leap day last; January and February therefore
    // belong to the year before.
    y -= m <= 2;
    // An era is 400 years or 146097 days. Subtracting 399 first makes the division round down for
    // negative years: -1 gives era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // For 1970-01-01 the year is now 1969, so era is 4 and yoe 369; doy is 306, doe is 135080, and
    // 4 * 146097 + 135080 - 719468 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Undoes DaysFromCivil step by step. Day 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10,
// which is 1 January; the year then gets its 1 back and becomes 1970.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

std::int64_t RealTicks() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::int64_t micros = duration_cast<microseconds>(now.time_since_epoch()).count();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // A microsecond is 10 ticks. tm_gmtoff is the offset from UTC in seconds at this very moment,
    // daylight saving included, so adding it gives local time.
    std::int64_t unixTicks =
        micros * 10 + static_cast<std::int64_t>(local.tm_gmtoff) * Clock::kTicksPerSecond;
    return unixTicks + kUnixEpochDays * kTicksPerDay;
}

}  // namespace

std::int64_t Clock::NowTicks() {
    return state().manual ? state().ticks : RealTicks();
}

LocalDateTime Clock::Now() {
    return ToDateTime(NowTicks());
}

void Clock::SetTicks(std::int64_t ticks) {
    ClockState& s = state();
    s.manual = true;
    s.ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    // The remainder belonged to the time that was just replaced.
    s.carry = 0.0;
}

void Clock::SetDateTime(const LocalDateTime& when) {
    SetTicks(ToTicks(when));
}

void Clock::Advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    ClockState& s = state();
    // A real clock is first fixed at the present, so the move starts from now and the clock is
    // manual from here on.
    if (!s.manual) SetTicks(RealTicks());
    double exact = seconds * static_cast<double>(kTicksPerSecond) + s.carry;
    // Only whole ticks move the clock. A step of 0.00390625 s is 39062.5 ticks: the first moves
    // 39062 and leaves 0.5 in carry, the second moves 39063 and leaves 0. Without the carry, many
    // short frames would lose time.
    double whole = std::trunc(exact);
    s.carry = exact - whole;
    // Compared as doubles first: a huge or broken move must not overflow.
    const double target = static_cast<double>(s.ticks) + whole;
    if (!(target > 0.0)) {
        s.ticks = 0;
    } else if (target >= static_cast<double>(kMaxTicks)) {
        s.ticks = kMaxTicks;
    } else {
        s.ticks += static_cast<std::int64_t>(whole);
        // Near the upper end a double cannot tell neighbouring ticks apart, so the exact integer
        // sum is limited once more.
        s.ticks = std::clamp<std::int64_t>(s.ticks, 0, kMaxTicks);
    }
}

// Unlike Advance, this changes nothing: a real clock is still real afterwards.
bool Clock::CanAdvance(double seconds) {
    if (!std::isfinite(seconds)) return false;
    const double target =
        static_cast<double>(NowTicks()) + seconds * static_cast<double>(kTicksPerSecond);
    return target >= 0.0 && target <= static_cast<double>(kMaxTicks);
}

void Clock::SetFollowsFrames(bool follows) {
    state().followsFrames = follows;
}

void Clock::UseRealTime() {
    state() = ClockState{};
}

bool Clock::isManual() {
    return state().manual;
}

void Clock::OnFrame(float unscaledDt) {
    // A real clock must be left out because it moves by itself and Advance would turn it manual.
    if (state().manual && state().followsFrames && unscaledDt > 0.0f) Advance(unscaledDt);
}

LocalDateTime Clock::ToDateTime(std::int64_t ticks) {
    ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    std::int64_t days = ticks / kTicksPerDay;
    std::int64_t rest = ticks % kTicksPerDay;
    LocalDateTime t;
    CivilFromDays(days - kUnixEpochDays, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / (3600 * kTicksPerSecond));
    t.minute = static_cast<int>(rest / (60 * kTicksPerSecond) % 60);
    t.second = static_cast<int>(rest / kTicksPerSecond % 60);
    t.millisecond = static_cast<int>(rest / 10'000 % 1000);
    // 0001-01-01 was a Monday.
    t.dayOfWeek = static_cast<int>((days + 1) % 7);
    return t;
}

std::int64_t Clock::ToTicks(const LocalDateTime& when) {
    std::int64_t days = DaysFromCivil(when.year, static_cast<unsigned>(when.month),
                                      static_cast<unsigned>(when.day)) +
                        kUnixEpochDays;
    std::int64_t seconds =
        static_cast<std::int64_t>(when.hour) * 3600 + when.minute * 60 + when.second;
    // dayOfWeek is not used, and the time fields are simply added up: hour 24 becomes hour 0 of
    // the next day.
    return days * kTicksPerDay + seconds * kTicksPerSecond +
           static_cast<std::int64_t>(when.millisecond) * 10'000;
}

}  // namespace engine
