/*
 * Converts between the Base64 text of a serialized save value and JSON that people can edit.
 * Decoding unpacks the bytes, detects their shape, and lets the matching reader and element
 * converter build the JSON; encoding goes the other way, with the shape named by the caller. JSON
 * input is checked strictly, and the first mismatch throws a SaveDataError before any message is
 * written. Field names in the two directions have to agree, or decoded JSON could not be encoded
 * again.
 */
#include "SaveValueJson.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

#include "core/Base64.h"
#include "core/NrbfReader.h"
#include "core/NrbfWriter.h"
#include "core/SaveDataError.h"

using Json = nlohmann::ordered_json;
using SaveRecords::BagItem;
using SaveRecords::CharaInfoList;
using SaveRecords::ITEM;
using SaveRecords::ItemType;

namespace {

// The position is the enum value in both directions: AsItemType casts an index to ItemType and
// BagItemJson casts back, so the order must follow the enum.
constexpr std::array<std::string_view, 3> kItemTypeNames{"FOOD", "TOOL", "SECRET"};
// The list ShapeNamed searches. A shape missing here cannot be found by name, even if the switches
// below handle it.
constexpr std::array<NrbfShape, 7> kShapes{
    NrbfShape::BoolArray, NrbfShape::IntArray,     NrbfShape::StringArray,   NrbfShape::IntList,
    NrbfShape::ItemList,  NrbfShape::BagItemArray, NrbfShape::CharaInfoArray};

// Being noreturn, it can stand at the end of a function that has to return a value.
[[noreturn]] void Fail(const std::string& message) {
    throw SaveDataError(message);
}

// --- from JSON ----------------------------------------------------------------------------

bool AsBool(const Json& value, const std::string& where) {
    if (!value.is_boolean()) Fail(where + " is " + value.dump() + ", not true or false");
    return value.get<bool>();
}

std::int32_t AsInt(const Json& value, const std::string& where) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // This refuses 3.0 as well, since the library parses it as a floating-point number.
    if (!value.is_number_integer()) Fail(where + " is " + value.dump() + ", not an integer");
    // Parsed integers without a minus sign are held as unsigned 64-bit, so they are compared as
    // such. The check must precede the cast below, where 4294967297 would otherwise turn into 1.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= kMax
                          : value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
    if (!fits) Fail(where + " is " + value.dump() + ", outside the 32-bit range");
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

// The object's fields, each present, and no others (a misspelt one would be lost).
const Json& Fields(const Json& object, std::initializer_list<std::string_view> names,
                   const std::string& where) {
    if (!object.is_object()) Fail(where + " is " + object.dump() + ", not an object");
    for (std::string_view name : names) {
        // Callers index the result with these names right away, and on a const Json operator[]
        // requires the key to exist.
        if (!object.contains(name)) Fail(where + " has no \"" + std::string(name) + "\"");
    }
    for (const auto& [key, field] : object.items()) {
        bool known = false;
        for (std::string_view name : names) known = known || key == name;
        if (!known) Fail(where + " has an unknown field \"" + key + "\"");
    }
    return object;
}

ItemType AsItemType(const Json& value, const std::string& where) {
    for (std::size_t i = 0; i < kItemTypeNames.size(); ++i) {
        // "TOOL" matches at index 1 and becomes the enum value 1. A value that is not a string
        // matches nothing and falls through to the error below.
        if (value.is_string() && value.get<std::string>() == kItemTypeNames[i]) {
            return static_cast<ItemType>(i);
        }
    }
    Fail(where + " is " + value.dump() + ", not \"FOOD\", \"TOOL\" or \"SECRET\"");
}

// Each element converted, or an empty entry for a JSON null where allowed.
template <typename T, typename Convert>
std::vector<T> Elements(const Json& array, NrbfShape shape, Convert convert) {
    if (!array.is_array()) Fail(std::string(NrbfShapeName(shape)) + " needs a JSON array");
    std::vector<T> values;
    for (std::size_t i = 0; i < array.size(); ++i) {
        // The position starts the error text and the converters append the field, so a bad id in
        // the third element reads "entry 2 id is ...".
        values.push_back(convert(array[i], "entry " + std::to_string(i)));
    }
    return values;
}

template <typename T, typename Convert>
std::vector<std::optional<T>> ElementsOrNull(const Json& array, NrbfShape shape, Convert convert) {
    // Reuses Elements with a converter that answers null itself, so the wrapped one is not called
    // for a null entry.
    return Elements<std::optional<T>>(
        array, shape, [&](const Json& value, const std::string& where) {
            return value.is_null() ? std::optional<T>() : std::optional<T>(convert(value, where));
        });
}

ITEM ItemFrom(const Json& value, const std::string& where) {
    const Json& object = Fields(value, {"id", "number"}, where);
    // Filled by position, and both values are integers, so swapping them would still compile and
    // silently exchange id and number.
    return {AsInt(object["id"], where + " id"), AsInt(object["number"], where + " number")};
}

BagItem BagItemFrom(const Json& value, const std::string& where) {
    const Json& object = Fields(value, {"type", "id", "isLock"}, where);
    return {AsItemType(object["type"], where + " type"), AsInt(object["id"], where + " id"),
            AsBool(object["isLock"], where + " isLock")};
}

CharaInfoList CharaInfoFrom(const Json& value, const std::string& where) {
    const Json& object = Fields(
        value, {"isGet", "nowFriendPoint", "addFriendPoint", "isLock", "isMainCreate", "isHide"},
        where);
    // Positional as well: two exchanged flags would compile unnoticed, so the order here has to
    // stay the one the struct takes.
    return {AsBool(object["isGet"], where + " isGet"),
            AsInt(object["nowFriendPoint"], where + " nowFriendPoint"),
            AsInt(object["addFriendPoint"], where + " addFriendPoint"),
            AsBool(object["isLock"], where + " isLock"),
            AsBool(object["isMainCreate"], where + " isMainCreate"),
            AsBool(object["isHide"], where + " isHide")};
}

std::optional<std::string> TextFrom(const Json& value, const std::string& where) {
    // Null is a legal entry here and stays distinct from "", so a null string survives decoding
    // and encoding.
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) Fail(where + " is " + value.dump() + ", not a string or null");
    return value.get<std::string>();
}

// The shape chooses the element converter and the writer together. String, bag item and chara info
// arrays accept null entries; in the other shapes the converter refuses a null. A new shape needs
// a case here, one in ValueOf and an entry in kShapes.
std::vector<std::uint8_t> MessageFrom(NrbfShape shape, const Json& value) {
    switch (shape) {
        case NrbfShape::BoolArray: {
            const auto values = Elements<bool>(value, shape, AsBool);
            return NrbfWriter::WriteBoolArray(std::vector<bool>(values.begin(), values.end()));
        }
        case NrbfShape::IntArray:
            return NrbfWriter::WriteIntArray(Elements<std::int32_t>(value, shape, AsInt));
        case NrbfShape::StringArray:
            return NrbfWriter::WriteStringArray(
                Elements<std::optional<std::string>>(value, shape, TextFrom));
        case NrbfShape::IntList:
            return NrbfWriter::WriteIntList(Elements<std::int32_t>(value, shape, AsInt));
        case NrbfShape::ItemList:
            return NrbfWriter::WriteItemList(Elements<ITEM>(value, shape, ItemFrom));
        case NrbfShape::BagItemArray:
            return NrbfWriter::WriteBagItemArray(
                ElementsOrNull<BagItem>(value, shape, BagItemFrom));
        case NrbfShape::CharaInfoArray:
            return NrbfWriter::WriteCharaInfoArray(
                ElementsOrNull<CharaInfoList>(value, shape, CharaInfoFrom));
    }
    // Reached only when the enum holds a value outside the cases above.
    Fail("unknown shape");
}

// --- to JSON ------------------------------------------------------------------------------

template <typename T, typename Convert>
Json ArrayOf(const std::vector<T>& values, Convert convert) {
    // Made an array explicitly, because a default Json is null and an empty vector would then come
    // out as null instead of [].
    Json array = Json::array();
    for (const T& value : values) array.push_back(convert(value));
    return array;
}

template <typename T, typename Convert>
Json ArrayOrNullOf(const std::vector<std::optional<T>>& values, Convert convert) {
    return ArrayOf(values, [&](const std::optional<T>& value) {
        // Both arms have to be Json, so the null is wrapped as one.
        return value ? convert(*value) : Json(nullptr);
    });
}

Json ItemJson(const ITEM& item) {
    // The library reads a braced list of pairs that start with strings as an object, and
    // ordered_json keeps the fields in the order written.
    return {{"id", item.id}, {"number", item.number}};
}

Json BagItemJson(const BagItem& item) {
    return {{"type", kItemTypeNames[static_cast<std::size_t>(item.type)]},
            {"id", item.id},
            {"isLock", item.isLock}};
}

Json CharaInfoJson(const CharaInfoList& info) {
    return {{"isGet", info.isGet},
            {"nowFriendPoint", info.nowFriendPoint},
            {"addFriendPoint", info.addFriendPoint},
            {"isLock", info.isLock},
            {"isMainCreate", info.isMainCreate},
            {"isHide", info.isHide}};
}

// The counterpart of MessageFrom: shapes whose reader yields optional entries go through
// ArrayOrNullOf, so a null entry appears as a JSON null at its own position.
Json ValueOf(NrbfShape shape, std::span<const std::uint8_t> message) {
    // Generic, so that one converter serves booleans, integers and strings, which need no mapping
    // of their own.
    const auto same = [](const auto& value) { return Json(value); };
    switch (shape) {
        case NrbfShape::BoolArray:
            return ArrayOf(NrbfReader::ReadBoolArray(message), same);
        case NrbfShape::IntArray:
            return ArrayOf(NrbfReader::ReadIntArray(message), same);
        case NrbfShape::StringArray:
            return ArrayOrNullOf(NrbfReader::ReadStringArray(message), same);
        case NrbfShape::IntList:
            return ArrayOf(NrbfReader::ReadIntList(message), same);
        case NrbfShape::ItemList:
            return ArrayOf(NrbfReader::ReadItemList(message), ItemJson);
        case NrbfShape::BagItemArray:
            return ArrayOrNullOf(NrbfReader::ReadBagItemArray(message), BagItemJson);
        case NrbfShape::CharaInfoArray:
            return ArrayOrNullOf(NrbfReader::ReadCharaInfoArray(message), CharaInfoJson);
    }
    Fail("unknown shape");
}

}  // namespace

std::optional<NrbfShape> SaveValueJson::ShapeNamed(std::string_view name) {
    for (NrbfShape shape : kShapes) {
        // Compares with the same names Decode writes as "type", so a decoded type can be looked up
        // here and passed to Encode. The match is exact, including case.
        if (NrbfShapeName(shape) == name) return shape;
    }
    return std::nullopt;
}

Json SaveValueJson::Decode(std::string_view storedText) {
    const std::vector<std::uint8_t> message = Base64::Decode(storedText);
    // The shape is found from the message itself, so the stored text needs no type beside it.
    const NrbfShape shape = NrbfReader::DetectShape(message);
    return {{"type", NrbfShapeName(shape)}, {"value", ValueOf(shape, message)}};
}

std::string SaveValueJson::Encode(NrbfShape shape, const Json& value) {
    return Base64::Encode(MessageFrom(shape, value));
}

// A quick test, not a proof: it looks at the encoding and the first bytes only. Text that passes
// can still make Decode throw, so callers have to expect a SaveDataError there.
bool SaveValueJson::LooksSerialized(std::string_view storedText) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Base64::Decode(storedText);
    } catch (const SaveDataError&) {
        return false;
    }
    // The stream header's tag and root id 1.
    constexpr std::array<std::uint8_t, 5> kStart{0x00, 0x01, 0x00, 0x00, 0x00};
    // The header record takes 17 bytes: one tag byte and four 32-bit integers, 1 + 4 * 4. The root
    // id is little-endian, so 01 00 00 00 reads as 1. Testing the length first keeps the
    // comparison inside short input.
    return bytes.size() >= 17 && std::equal(kStart.begin(), kStart.end(), bytes.begin());
}
