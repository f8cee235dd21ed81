/*
 * Fetches the remote configuration from Start, and again on each call of Fetch, through a provider
 * that the run shares unless one was set. Update gives the provider its turn each frame;
 * FetchComplete then turns the status into a word, activates the values on success, records the
 * outcome and calls the listeners. Awake must run before Fetch, because the completion callback is
 * dropped unless the token made there is still alive.
 */
#include "services/RemoteConfigInitializer.h"

#include <cstdio>
#include <filesystem>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Paths.h"
#include "services/LocalRemoteConfig.h"
#include "services/ServiceRecord.h"

std::shared_ptr<RemoteConfigProvider>& RemoteConfigInitializer::Shared() {
    static std::shared_ptr<RemoteConfigProvider> shared;
    return shared;
}

// Replaces the provider of this object only; with null, the next Provider call falls back to the
// shared one.
void RemoteConfigInitializer::SetProvider(std::shared_ptr<RemoteConfigProvider> provider) {
    provider_ = std::move(provider);
}

RemoteConfigProvider& RemoteConfigInitializer::Provider() {
    if (!provider_) {
        std::shared_ptr<RemoteConfigProvider>& shared = Shared();
        if (!shared) {
            // The player's own settings file, else the one the game ships.
            std::filesystem::path file = ServiceRecord::DataFolder() / LocalRemoteConfig::kFileName;
            std::error_code error;
            // The choice is made once, when the shared service is created. With the error code, a
            // file that cannot be examined counts as absent instead of throwing.
            if (!std::filesystem::is_regular_file(file, error))
                file = engine::Paths::data() / LocalRemoteConfig::kFileName;
            shared = std::make_shared<LocalRemoteConfig>(file);
        }
        // Kept here too, so ResetShared does not take the service away from an object already
        // using it.
        provider_ = shared;
    }
    return *provider_;
}

void RemoteConfigInitializer::Awake() {
    alive_ = std::make_shared<bool>(true);
    // The sample listener of the scene: the outcome goes to the debug log.
    fetchCompleteEvent.clear();
    fetchCompleteEvent.push_back([](const std::string& result) {
        engine::Debug::Log("RemoteConfigCallback result = " + result);
    });
}

void RemoteConfigInitializer::Start() {
    Fetch();
}

void RemoteConfigInitializer::Update() {
    Provider().Tick();
}

void RemoteConfigInitializer::Fetch() {
    ++fetchCount;
    // The callback holds the token weakly: once this object is gone, or Awake has made a new
    // token, lock fails and this is not touched.
    std::weak_ptr<bool> alive = alive_;
    // A cache expiration of zero: always ask the service.
    Provider().FetchAsync(0.0, [this, alive] {
        if (alive.lock()) FetchComplete();
    });
}

std::string RemoteConfigInitializer::OutcomeOf(const RemoteConfigProvider& provider) {
    using Status = RemoteConfigProvider::LastFetchStatus;
    using Reason = RemoteConfigProvider::FetchFailureReason;
    switch (provider.lastFetchStatus()) {
        case Status::Success:
            return "SUCCESS";
        case Status::Pending:
            return "PENDING";
        case Status::Failure:
            if (provider.lastFetchFailureReason() == Reason::Throttled) return "THROTTLED";
            if (provider.lastFetchFailureReason() == Reason::Error) return "ERROR";
            return "";
    }
    return "";
}

void RemoteConfigInitializer::FetchComplete() {
    RemoteConfigProvider& provider = Provider();
    const std::string outcome = OutcomeOf(provider);
    if (outcome == "SUCCESS") {
        provider.ActivateFetched();
    } else if (outcome == "THROTTLED") {
        const engine::LocalDateTime until = engine::Clock::ToDateTime(provider.throttledEndTime());
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", until.year, until.month,
                      until.day, until.hour, until.minute, until.second);
        engine::Debug::Log(std::string("RemoteConfig throttled until ") + text);
    }
    // An outcome without a word is recorded as unknown, yet lastResult becomes empty and no
    // listener is called.
    ServiceRecord::Write("remoteConfig", {{"fetch", outcome.empty() ? "unknown" : outcome}});
    lastResult = outcome;
    if (!outcome.empty()) Report(outcome);
}

void RemoteConfigInitializer::Report(const std::string& result) {
    // A copy: a listener may change the list.
    const std::vector<Listener> listeners = fetchCompleteEvent;
    for (const Listener& listener : listeners) {
        if (listener) listener(result);
    }
}
