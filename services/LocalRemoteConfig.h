#pragma once
// The desktop's remote configuration: the "server" is a local settings file
// (a JSON object of names to values). A fetch reads it in a later frame:
// a missing or broken file is a failed fetch; more than kFetchesPerHour
// fetches within an hour are throttled for the rest of that hour, as the
// real service does. Fetched values take effect only when activated.

#include <deque>
#include <filesystem>

#include "services/RemoteConfigProvider.h"

class LocalRemoteConfig : public RemoteConfigProvider {
  public:
    static constexpr int kFetchesPerHour = 5;
    static constexpr const char* kFileName = "remote_config.json";

    explicit LocalRemoteConfig(std::filesystem::path file) : file_(std::move(file)) {}

    void FetchAsync(double cacheExpirationSeconds, std::function<void()> done) override;
    LastFetchStatus lastFetchStatus() const override { return status_; }
    FetchFailureReason lastFetchFailureReason() const override { return reason_; }
    std::int64_t throttledEndTime() const override { return throttledUntil_; }
    bool ActivateFetched() override;
    const Values& activeValues() const override { return active_; }
    void Tick() override;

    const std::filesystem::path& file() const { return file_; }
    const Values& fetchedValues() const { return fetched_; }
    std::string lastError() const { return error_; }

  private:
    void Complete();

    std::filesystem::path file_;
    LastFetchStatus status_ = LastFetchStatus::Success;
    FetchFailureReason reason_ = FetchFailureReason::Unknown;
    std::int64_t throttledUntil_ = 0;
    std::deque<std::int64_t> fetchTimes_;
    Values fetched_;
    bool hasFetched_ = false;
    Values active_;
    std::function<void()> done_;
    bool inFlight_ = false;
    std::string error_;
};
