#pragma once
// The game's analytics: named events with a few parameters. The platform has
// no analytics service, so the app installs a stand-in (AnalyticsLog) and
// tests install a recorder; with nothing installed an event goes nowhere.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

class AnalyticsService {
  public:
    using Params = nlohmann::ordered_json;

    virtual ~AnalyticsService() = default;
    // params is a JSON object (possibly empty).
    virtual void LogEvent(const std::string& name, const Params& params) = 0;

    // The service events go to; null removes it.
    static void Install(std::shared_ptr<AnalyticsService> service);
    static AnalyticsService* Installed();
    static void Send(const std::string& name, const Params& params = Params::object());
};
