/*
 * Keeps named functions in a process-wide list and runs them in order to fill one JSON object.
 * Register and Unregister look entries up by name through find(), while Build works on a copy of
 * the list.
 */
#include "engine/StateDump.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Entry = std::pair<std::string, StateDump::Section>;

std::vector<Entry>& sections() {
    // Created on first use, so registering during static initialisation also works.
    static std::vector<Entry> list;
    return list;
}

std::vector<Entry>::iterator find(const std::string& name) {
    auto& list = sections();
    return std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.first == name; });
}

}  // namespace

void StateDump::Register(const std::string& name, Section section) {
    auto it = find(name);
    if (it != sections().end()) {
        it->second = std::move(section);
    } else {
        sections().emplace_back(name, std::move(section));
    }
}

void StateDump::Unregister(const std::string& name) {
    auto it = find(name);
    if (it != sections().end()) sections().erase(it);
}

bool StateDump::IsRegistered(const std::string& name) {
    return find(name) != sections().end();
}

StateDump::Json StateDump::Build() {
    Json dump = Json::object();
    // A copy: a section may register or unregister others while it runs.
    const std::vector<Entry> list = sections();
    for (const auto& [name, section] : list) {
        if (!section) continue;
        try {
            section(dump);
        } catch (const std::exception& e) {
            // The first failure creates the array, since push_back turns a null JSON value into
            // one. Fields the section added before throwing stay in the dump.
            dump["errors"].push_back(name + ": " + e.what());
        }
    }
    return dump;
}

}  // namespace engine
