#pragma once
// Converts the stored text of a serialized value (Base64 of a message) to
// JSON and back, for the shapes the game saves:
//   bool[], int[], List<int>  arrays of JSON booleans / integers
//   string[]                  strings or null
//   List<ITEM>                {"id", "number"}
//   BagItem[]                 {"type": "FOOD"|"TOOL"|"SECRET", "id", "isLock"} or null
//   CharaInfoList[]           {"isGet", "nowFriendPoint", "addFriendPoint", "isLock",
//                              "isMainCreate", "isHide"} or null
// Both ways throw SaveDataError saying what is wrong.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/NrbfTypes.h"

class SaveValueJson {
  public:
    static std::optional<NrbfShape> ShapeNamed(std::string_view name);

    // {"type": shape name, "value": the decoded value}.
    static nlohmann::ordered_json Decode(std::string_view storedText);
    static std::string Encode(NrbfShape shape, const nlohmann::ordered_json& value);

    // Whether a stored text looks like a serialized value at all: Base64 of
    // something that starts as a message does.
    static bool LooksSerialized(std::string_view storedText);
};
