#pragma once
// The vocabulary of the binary serialization format the save's arrays and
// lists are written in (MS-NRBF): record tags, type tags, the class names the
// game's stored shapes use, and the shapes themselves.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0x00,
    ClassWithId = 0x01,
    SystemClassWithMembersAndTypes = 0x04,
    ClassWithMembersAndTypes = 0x05,
    BinaryObjectString = 0x06,
    BinaryArray = 0x07,
    MemberReference = 0x09,
    ObjectNull = 0x0A,
    MessageEnd = 0x0B,
    BinaryLibrary = 0x0C,
    ObjectNullMultiple256 = 0x0D,
    ObjectNullMultiple = 0x0E,
    ArraySinglePrimitive = 0x0F,
    ArraySingleString = 0x11,
};

enum class BinaryType : std::uint8_t { Primitive = 0, Class = 4, PrimitiveArray = 7 };

enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8 };

// BinaryArray kind: a single-dimensional array with no lower bound.
constexpr std::uint8_t kSingleArray = 0;

// The text naming the game's code module in every library-class record.
constexpr std::string_view kGameLibraryName =
    "misesaki, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

constexpr std::string_view kIntListClass =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
// Followed by the library name and "]]".
constexpr std::string_view kItemListClassPrefix =
    "System.Collections.Generic.List`1[[ItemManager+ITEM, ";
constexpr std::string_view kItemClass = "ItemManager+ITEM";
constexpr std::string_view kItemArrayClass = "ItemManager+ITEM[]";
constexpr std::string_view kItemTypeClass = "ItemManager+type";
constexpr std::string_view kBagItemClass = "BagManager+BagItem";
constexpr std::string_view kCharaInfoClass = "CharacterManager+CharaInfoList";

// One member of a class record. A class-typed member's class lives in the
// game library.
struct MemberInfo {
    std::string_view name;
    BinaryType type;
    PrimitiveType primitive = PrimitiveType::Int32;  // for Primitive and PrimitiveArray
    std::string_view className = {};                 // for Class
};

constexpr std::array<MemberInfo, 3> kIntListMembers{{
    {"_items", BinaryType::PrimitiveArray, PrimitiveType::Int32},
    {"_size", BinaryType::Primitive, PrimitiveType::Int32},
    {"_version", BinaryType::Primitive, PrimitiveType::Int32},
}};
constexpr std::array<MemberInfo, 3> kItemListMembers{{
    {"_items", BinaryType::Class, PrimitiveType::Int32, kItemArrayClass},
    {"_size", BinaryType::Primitive, PrimitiveType::Int32},
    {"_version", BinaryType::Primitive, PrimitiveType::Int32},
}};
constexpr std::array<MemberInfo, 2> kItemMembers{{
    {"id", BinaryType::Primitive, PrimitiveType::Int32},
    {"number", BinaryType::Primitive, PrimitiveType::Int32},
}};
constexpr std::array<MemberInfo, 1> kItemTypeMembers{{
    {"value__", BinaryType::Primitive, PrimitiveType::Int32},
}};
constexpr std::array<MemberInfo, 3> kBagItemMembers{{
    {"type", BinaryType::Class, PrimitiveType::Int32, kItemTypeClass},
    {"id", BinaryType::Primitive, PrimitiveType::Int32},
    {"isLock", BinaryType::Primitive, PrimitiveType::Boolean},
}};
constexpr std::array<MemberInfo, 6> kCharaInfoMembers{{
    {"isGet", BinaryType::Primitive, PrimitiveType::Boolean},
    {"nowFriendPoint", BinaryType::Primitive, PrimitiveType::Int32},
    {"addFriendPoint", BinaryType::Primitive, PrimitiveType::Int32},
    {"isLock", BinaryType::Primitive, PrimitiveType::Boolean},
    {"isMainCreate", BinaryType::Primitive, PrimitiveType::Boolean},
    {"isHide", BinaryType::Primitive, PrimitiveType::Boolean},
}};

inline std::string ItemListClass(std::string_view libraryName) {
    return std::string(kItemListClassPrefix) + std::string(libraryName) + "]]";
}

}  // namespace Nrbf

// The seven shapes of value the game stores as a serialized message.
enum class NrbfShape {
    BoolArray,
    IntArray,
    StringArray,
    IntList,
    ItemList,
    BagItemArray,
    CharaInfoArray
};

// The name tools use for a shape: "bool[]", "List<ITEM>", ...
inline std::string_view NrbfShapeName(NrbfShape shape) {
    switch (shape) {
        case NrbfShape::BoolArray:
            return "bool[]";
        case NrbfShape::IntArray:
            return "int[]";
        case NrbfShape::StringArray:
            return "string[]";
        case NrbfShape::IntList:
            return "List<int>";
        case NrbfShape::ItemList:
            return "List<ITEM>";
        case NrbfShape::BagItemArray:
            return "BagItem[]";
        case NrbfShape::CharaInfoArray:
            return "CharaInfoList[]";
    }
    return "?";
}
