/*
 * Appends each event to the log file as one line of JSON, opening the file anew for every event so
 * that no stream is held between calls.
 */
#include "core/AnalyticsLog.h"

#include <cstdio>
#include <fstream>

#include "engine/Clock.h"
#include "engine/Debug.h"

namespace {

std::string LocalTime() {
    const engine::LocalDateTime now = engine::Clock::Now();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", now.year, now.month,
                  now.day, now.hour, now.minute, now.second);
    return buffer;
}

}  // namespace

void AnalyticsLog::LogEvent(const std::string& name, const Params& params) {
    Params line = Params::object();
    line["time"] = LocalTime();
    line["name"] = name;
    line["params"] = params.is_object() ? params : Params::object();
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    // Texts from the game may hold broken UTF-8; they are written replaced.
    if (out) out << line.dump(-1, ' ', false, Params::error_handler_t::replace) << '\n';
    // A failed open and a failed write both get past this test; reported_ is never reset, so later
    // failures stay silent.
    if (out) return;
    if (!reported_) {
        engine::Debug::LogError("analytics: cannot write " + file_.string());
        reported_ = true;
    }
}
