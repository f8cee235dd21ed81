#pragma once
// Fetches the remote configuration once when the game scene sets it up,
// activates the values of a successful fetch and reports the outcome as one
// word to fetchCompleteEvent: "SUCCESS", "PENDING", "THROTTLED" or "ERROR"
// (nothing for any other outcome). A fetch that does not succeed leaves the
// values activated before in force.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Cloneable.h"

class RemoteConfigProvider;

class RemoteConfigInitializer : public engine::Cloneable<RemoteConfigInitializer> {
  public:
    using Listener = std::function<void(const std::string& result)>;

    std::vector<Listener> fetchCompleteEvent;
    // The last outcome reported; empty before any (or after one reporting nothing).
    std::string lastResult;
    int fetchCount = 0;

    void Fetch();
    // The service (the desktop's settings file unless replaced).
    RemoteConfigProvider& Provider();
    void SetProvider(std::shared_ptr<RemoteConfigProvider> provider);
    static std::string OutcomeOf(const RemoteConfigProvider& provider);
    // Forgets the run's service (a new program).
    static void ResetShared() { Shared().reset(); }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void FetchComplete();
    void Report(const std::string& result);

    // One service for the whole run, as the phone has one: its throttle
    // and its activated values outlive the scenes.
    static std::shared_ptr<RemoteConfigProvider>& Shared();
    std::shared_ptr<RemoteConfigProvider> provider_;
    std::shared_ptr<bool> alive_;
};
