#pragma once
// What the desktop stand-ins of the phone's outside services were asked:
// one line of JSON ({"time", "service", ...}) per request, appended to
// services.log in the data folder, so that players and tests can see it.
// No folder set (tests, tools): nothing is written. A file that cannot be
// written is reported once in the engine log; the game goes on.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

class ServiceRecord {
  public:
    static constexpr const char* kFileName = "services.log";
    using Json = nlohmann::ordered_json;

    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& folder();
    // The folder where the game keeps its own files (the save's): the set
    // folder, or the data folder of this user when none is set.
    static std::filesystem::path DataFolder();

    static void Write(const std::string& service, Json what);
};
