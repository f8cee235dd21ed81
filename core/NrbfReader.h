#pragma once
// Reads the game's stored shapes back from MS-NRBF messages. It accepts every
// form a writer may choose (repeated strings as new objects or references,
// any of the three null records, a list array longer than the list) and
// rejects anything else with a SaveDataError that says what is wrong and
// where. Bytes after the message end are ignored.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/NrbfInput.h"
#include "core/NrbfTypes.h"
#include "core/SaveRecords.h"

class NrbfReader {
  public:
    using Bytes = std::span<const std::uint8_t>;

    static std::vector<bool> ReadBoolArray(Bytes message);
    static std::vector<std::int32_t> ReadIntArray(Bytes message);
    static std::vector<std::optional<std::string>> ReadStringArray(Bytes message);
    static std::vector<std::int32_t> ReadIntList(Bytes message);
    static std::vector<SaveRecords::ITEM> ReadItemList(Bytes message);
    static std::vector<std::optional<SaveRecords::BagItem>> ReadBagItemArray(Bytes message);
    static std::vector<std::optional<SaveRecords::CharaInfoList>> ReadCharaInfoArray(Bytes message);

    // Which of the shapes a message holds, judged from its first records.
    static NrbfShape DetectShape(Bytes message);

    // The longest array a saved value may hold. Null runs pack any number of
    // entries into a few bytes, so the message length alone cannot bound it.
    static constexpr std::int32_t kMaxEntries = 1 << 20;
    // The most text a string array may expand to through references.
    static constexpr std::size_t kMaxTextBytes = 16u << 20;

  private:
    explicit NrbfReader(Bytes message) : in_(message) {}

    struct ClassRecord {
        std::int32_t id = 0;
        std::int32_t memberLibraryId = 0;  // the library of its class-typed member, if any
    };

    [[noreturn]] void Fail(const std::string& message) const { in_.Fail(message); }

    void ReadHeader();
    // The next record's type; library records on the way are taken in.
    Nrbf::RecordType NextRecord(std::string_view what);
    void Expect(Nrbf::RecordType expected, std::string_view what);
    void ExpectEnd();
    void ReadLibrary();
    std::int32_t ReadLibraryId(std::string_view what);
    std::int32_t ReadObjectId(std::string_view what);
    void ReadRootId(std::string_view what);
    std::int32_t ReadLength(std::string_view what);

    // A generic list's members after its class record: the reference of
    // _items and _size (_version is read and ignored).
    struct ListMembers {
        std::int32_t itemsId = 0;
        std::int32_t size = 0;
    };
    ListMembers ReadListMembers(const ClassRecord& list);
    // The object id of the list's items array, which must be the one _items names.
    std::int32_t ReadListItemsId(const ListMembers& members);
    void ExpectListFits(const ListMembers& members, std::int32_t capacity);

    // A 0x04 or 0x05 record after its tag, checked against the expected class.
    ClassRecord ReadClassRecord(Nrbf::RecordType type, std::string_view className,
                                std::span<const Nrbf::MemberInfo> members);
    void ReadMemberType(const Nrbf::MemberInfo& expected, std::string_view className,
                        std::int32_t& libraryId);
    // A record of the given game class: its first 0x05 or a later 0x01.
    std::int32_t ReadObjectOf(std::string_view className, std::span<const Nrbf::MemberInfo> members,
                              std::string_view what);
    // The length of a 0x0F record after its tag, checked for the element type.
    std::int32_t ReadPrimitiveArrayHeader(Nrbf::PrimitiveType type, std::string_view what);
    std::vector<std::int32_t> ReadInts(std::int32_t count, std::string_view what);
    // The length of a 0x07 array of a game class, after its tag.
    std::int32_t ReadClassArrayHeader(std::int32_t id, std::string_view elementClass);
    std::size_t ReadNullRun(Nrbf::RecordType type, std::size_t left, std::string_view what);
    // The entries of an array of game objects: references to the records
    // that follow the array, or nulls.
    template <typename T, typename ReadValues>
    std::vector<std::optional<T>> ReadObjectArray(std::string_view className,
                                                  std::span<const Nrbf::MemberInfo> members,
                                                  ReadValues readValues);
    SaveRecords::BagItem ReadBagItemValues();
    SaveRecords::CharaInfoList ReadCharaInfoValues();

    NrbfInput in_;
    std::int32_t rootId_ = 0;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::string lastLibraryName_;
    // Class name by the id of the record that defined the class.
    std::unordered_map<std::int32_t, std::string> classes_;
    std::unordered_set<std::int32_t> objectIds_;
};
