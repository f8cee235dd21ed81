/*
 * Holds the one installed service in a function-local static, built on first use, so Install and
 * Send work even while other statics are being initialised.
 */
#include "core/AnalyticsService.h"

namespace {

std::shared_ptr<AnalyticsService>& Slot() {
    static std::shared_ptr<AnalyticsService> service;
    return service;
}

}  // namespace

void AnalyticsService::Install(std::shared_ptr<AnalyticsService> service) {
    Slot() = std::move(service);
}

AnalyticsService* AnalyticsService::Installed() {
    return Slot().get();
}

void AnalyticsService::Send(const std::string& name, const Params& params) {
    if (AnalyticsService* service = Installed()) service->LogEvent(name, params);
}
