// savetool: looks into saves and the texts they store.
//   savetool dump SAVE          every key of a save file, one JSON line each
//   savetool encode TYPE JSON   the stored text of a value
//   savetool decode TEXT        the value of a stored text, as JSON
// Exit codes: 0 done, 2 bad input (arguments, JSON, text, file, or a damaged
// value in the save).

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SaveFileDump.h"
#include "SaveValueJson.h"

namespace {

constexpr int kBadInput = 2;

constexpr const char* kUsage =
    "usage: savetool dump SAVE\n"
    "       savetool encode TYPE JSON   (TYPE: bool[] int[] string[] List<int> List<ITEM> "
    "BagItem[] CharaInfoList[])\n"
    "       savetool decode TEXT\n";

int BadInput(const std::string& message) {
    std::cerr << "savetool: " << message << '\n';
    return kBadInput;
}

int Dump(const std::string& path) {
    const int failures = SaveFileDump::Print(path, std::cout);
    if (failures > 0) return BadInput(std::to_string(failures) + " value(s) could not be read");
    return 0;
}

int Encode(const std::string& typeName, const std::string& jsonText) {
    const auto shape = SaveValueJson::ShapeNamed(typeName);
    if (!shape) return BadInput("unknown TYPE \"" + typeName + "\"\n" + kUsage);
    nlohmann::ordered_json value;
    try {
        value = nlohmann::ordered_json::parse(jsonText);
    } catch (const nlohmann::json::parse_error& error) {
        return BadInput(std::string("JSON: ") + error.what());
    }
    std::cout << SaveValueJson::Encode(*shape, value) << '\n';
    return 0;
}

int Decode(const std::string& text) {
    std::cout << SaveValueJson::Decode(text).dump(-1, ' ', false,
                                                  nlohmann::json::error_handler_t::replace)
              << '\n';
    return 0;
}

int Run(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
    if (args.size() == 3 && args[0] == "encode") return Encode(args[1], args[2]);
    if (args.size() == 2 && args[0] == "decode") return Decode(args[1]);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    return BadInput(std::string("bad arguments\n") + kUsage);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        return BadInput(error.what());
    }
}
