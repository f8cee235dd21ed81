/*
 * Chooses the data folder: one set by SetDataFolder comes first, then a non-empty environment
 * variable, then the relative path "data".
 */
#include "core/TableLoader.h"

#include <cstdlib>
#include <optional>

namespace {

struct LoaderState {
    std::optional<std::filesystem::path> folder;
    int generation = 0;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

}  // namespace

std::filesystem::path TableLoader::DataFolder() {
    if (State().folder) return *State().folder;
    if (const char* env = std::getenv("MISESAKI_DATA"); env && *env) return env;
    return "data";
}

void TableLoader::SetDataFolder(const std::filesystem::path& folder) {
    State().folder = folder;
    // Counts every call, even one that sets the same folder again.
    ++State().generation;
}

int TableLoader::Generation() {
    return State().generation;
}
