#pragma once
// A remote-configuration service as the game sees it: an asynchronous fetch
// (with a cache expiration), the last fetch's status and failure reason,
// the time until which fetches are throttled, and the activation of the
// fetched values.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class RemoteConfigProvider {
  public:
    enum class LastFetchStatus { Success, Failure, Pending };
    enum class FetchFailureReason { Unknown, Error, Throttled };
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfigProvider() = default;
    // done runs on the main thread once the fetch is over.
    virtual void FetchAsync(double cacheExpirationSeconds, std::function<void()> done) = 0;
    virtual LastFetchStatus lastFetchStatus() const = 0;
    virtual FetchFailureReason lastFetchFailureReason() const = 0;
    // Wall-clock ticks (engine::Clock) until which fetches are refused.
    virtual std::int64_t throttledEndTime() const = 0;
    // Makes the fetched values the active ones; false when there were none.
    virtual bool ActivateFetched() = 0;
    virtual const Values& activeValues() const = 0;
    // Called every frame.
    virtual void Tick() {}
};
