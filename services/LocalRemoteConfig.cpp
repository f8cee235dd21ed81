/*
 * Plays the part of a remote configuration service with a local JSON file. FetchAsync only marks a
 * fetch as pending, the next Tick reads the file and calls back, and the values take effect when
 * ActivateFetched copies them to active_. Fetch times are kept to hold the number of fetches
 * within an hour to kFetchesPerHour.
 */
#include "services/LocalRemoteConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Clock.h"

namespace {

constexpr std::int64_t kTicksPerSecond = engine::Clock::kTicksPerSecond;
constexpr std::int64_t kHour = 3600 * kTicksPerSecond;

}  // namespace

void LocalRemoteConfig::FetchAsync(double, std::function<void()> done) {
    // The file is read whatever the cache expiration: the desktop keeps no cache.
    done_ = std::move(done);
    inFlight_ = true;
    status_ = LastFetchStatus::Pending;
}

void LocalRemoteConfig::Tick() {
    if (!inFlight_) return;
    // Cleared before the callback runs, so the callback may start another fetch, which waits for
    // the next Tick.
    inFlight_ = false;
    Complete();
    if (auto done = std::move(done_)) done();
}

void LocalRemoteConfig::Complete() {
    const std::int64_t now = engine::Clock::NowTicks();
    // Fetches over an hour ago no longer count, nor ones "after" a clock set back.
    std::erase_if(fetchTimes_, [now](std::int64_t t) { return now - t >= kHour || t > now; });
    // A block lasts at most an hour from when it is set, so one that lies further ahead means the
    // clock was set back, and it is lifted.
    if (throttledUntil_ - now > kHour) throttledUntil_ = 0;
    if (now < throttledUntil_ || static_cast<int>(fetchTimes_.size()) >= kFetchesPerHour) {
        // Times are added in order, so the front is the oldest. If that fetch was at 10:10, the
        // block ends at 11:10, just when it stops counting.
        if (now >= throttledUntil_) throttledUntil_ = fetchTimes_.front() + kHour;
        status_ = LastFetchStatus::Failure;
        reason_ = FetchFailureReason::Throttled;
        error_ = "throttled";
        return;
    }
    // Counted before the file is opened, so a fetch that fails to read or parse uses up the
    // allowance too.
    fetchTimes_.push_back(now);
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        status_ = LastFetchStatus::Failure;
        reason_ = FetchFailureReason::Error;
        error_ = "cannot read " + file_.string();
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The false turns exceptions off: broken text gives a discarded value, which the check below
    // catches.
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        status_ = LastFetchStatus::Failure;
        reason_ = FetchFailureReason::Error;
        error_ = file_.string() + " is not a JSON object";
        return;
    }
    Values values;
    for (const auto& [key, value] : parsed.items()) {
        // Strings are taken without quotes, which dump would add; other values become their JSON
        // text, so 5 gives "5" and true gives "true".
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    // Replaced only after the whole file was read, so a failed fetch leaves the earlier values in
    // place.
    fetched_ = std::move(values);
    hasFetched_ = true;
    status_ = LastFetchStatus::Success;
    reason_ = FetchFailureReason::Unknown;
    error_.clear();
}

bool LocalRemoteConfig::ActivateFetched() {
    if (!hasFetched_) return false;
    active_ = fetched_;
    // Each successful fetch can be activated once; a further call returns false and leaves active_
    // alone.
    hasFetched_ = false;
    return true;
}
