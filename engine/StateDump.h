#pragma once
// The state of the running game as one JSON object, for the headless
// runner's `dump` and `expect` and for the scenario tests. Each subsystem
// registers a section: a function that adds its fields to the object
// (field names as in the code); the driver that runs the game adds the
// engine's (scene, frame count, objects).
//
// A section that throws leaves its message under "errors" and the others
// still run.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class StateDump {
  public:
    using Json = nlohmann::ordered_json;
    using Section = std::function<void(Json& dump)>;

    // Sections run in the order first registered; registering a name again
    // replaces its function in place.
    static void Register(const std::string& name, Section section);
    static void Unregister(const std::string& name);
    static bool IsRegistered(const std::string& name);

    // The whole state: every section, in order.
    static Json Build();
};

}  // namespace engine
