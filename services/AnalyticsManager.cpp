/*
 * Builds an event name from a milestone type and up to two numbers and hands it to
 * AnalyticsService. An empty name is the sign between EventName and Send that the type is unknown.
 */
#include "services/AnalyticsManager.h"

#include <array>
#include <cstdio>

#include "core/AnalyticsService.h"
#include "engine/Debug.h"

std::string AnalyticsManager::EventName(const std::string& type, int value1, int value2) {
    static constexpr std::array<const char*, 8> kSameName = {
        "tutorial_end", "clock_use_night", "clock_use_yesterday", "collection_complete",
        "kuji_count",   "true_ending_end", "fake_ending_end",     nullptr};
    // The table's last slot is null, and a std::string must not be compared with a null pointer,
    // hence the test of name first.
    for (const char* name : kSameName) {
        if (name && type == name) return type;
    }
    if (type == "collection_") return "collection_" + std::to_string(value1);
    if (type == "end") {
        char day[16];
        // Two digits with a leading zero: type "end" with values 1 and 5 gives "end_1_805".
        std::snprintf(day, sizeof day, "%02d", value2);
        return "end_" + std::to_string(value1) + "_8" + day;
    }
    return "";
}

void AnalyticsManager::Send(const std::string& type, int value1, int value2) {
    const std::string name = EventName(type, value1, value2);
    if (name.empty()) {
        // Only a debug build reports the unknown type; otherwise the event is dropped without a
        // word.
        if (engine::Debug::isDebugBuild()) engine::Debug::LogError(kUnknownType + type);
        return;
    }
    AnalyticsService::Send(name);
}
