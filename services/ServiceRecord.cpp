/*
 * Appends each request to a log of JSON lines in the set folder and works out where the game's own
 * files live. The folder and the once-only error flag sit in one static State; until SetFolder
 * gives a folder, Write does nothing, while DataFolder still finds a fallback.
 */
#include "services/ServiceRecord.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/Clock.h"
#include "engine/Debug.h"

namespace {

struct State {
    std::filesystem::path folder;
    bool reported = false;
};

State& state() {
    static State s;
    return s;
}

std::string LocalTime() {
    const engine::LocalDateTime now = engine::Clock::Now();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", now.year, now.month,
                  now.day, now.hour, now.minute, now.second);
    return buffer;
}

}  // namespace

void ServiceRecord::SetFolder(std::filesystem::path folder) {
    state().folder = std::move(folder);
    // A new folder gets its own chance to report a write error.
    state().reported = false;
}

const std::filesystem::path& ServiceRecord::folder() {
    return state().folder;
}

std::filesystem::path ServiceRecord::DataFolder() {
    if (!state().folder.empty()) return state().folder;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "misesaki";
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return std::filesystem::path(home) / ".local" / "share" / "misesaki";
    }
    return std::filesystem::temp_directory_path() / "misesaki";
}

void ServiceRecord::Write(const std::string& service, Json what) {
    State& s = state();
    if (s.folder.empty()) return;
    Json line = {{"time", LocalTime()}, {"service", service}};
    // Copied after time and service, so those two come first in the line; a key of the same name
    // would overwrite them.
    for (auto& [key, value] : what.items()) line[key] = value;
    std::ofstream out(s.folder / kFileName, std::ios::app);
    // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
    // throw.
    if (out) out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    if ((!out || !out.good()) && !s.reported) {
        s.reported = true;
        engine::Debug::LogError("services: cannot write " + (s.folder / kFileName).string());
    }
}
