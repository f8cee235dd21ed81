/*
 * Parses one serialized message into a C++ value, using a fresh NrbfReader for each call. The
 * reader of a shape takes the header first, which sets rootId_, then the root record, the values
 * and at last the message end. Tags after the header are fetched through NextRecord, which stores
 * library records as it passes them. The tables of libraries, classes and object ids grow along
 * the way and later records are checked against them, so reads must follow the order of the
 * stream. The first mismatch throws, so no partial value is returned.
 */
#include "core/NrbfReader.h"

#include <cstdio>
#include <utility>

using Nrbf::BinaryType;
using Nrbf::MemberInfo;
using Nrbf::PrimitiveType;
using Nrbf::RecordType;

namespace {

std::string Hex(std::uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

std::string RecordName(RecordType type) {
    switch (type) {
        case RecordType::SerializedStreamHeader:
            return "a stream header (0x00)";
        case RecordType::ClassWithId:
            return "a class-with-id record (0x01)";
        case RecordType::SystemClassWithMembersAndTypes:
            return "a system class record (0x04)";
        case RecordType::ClassWithMembersAndTypes:
            return "a class record (0x05)";
        case RecordType::BinaryObjectString:
            return "a string object (0x06)";
        case RecordType::BinaryArray:
            return "an array of objects (0x07)";
        case RecordType::MemberReference:
            return "a member reference (0x09)";
        case RecordType::ObjectNull:
            return "a null (0x0A)";
        case RecordType::MessageEnd:
            return "the message end (0x0B)";
        case RecordType::BinaryLibrary:
            return "a library record (0x0C)";
        case RecordType::ObjectNullMultiple256:
            return "a short null run (0x0D)";
        case RecordType::ObjectNullMultiple:
            return "a null run (0x0E)";
        case RecordType::ArraySinglePrimitive:
            return "a primitive array (0x0F)";
        case RecordType::ArraySingleString:
            return "a string array (0x11)";
    }
    // Reached for a tag byte that matches no enumerator, since NextRecord passes such tags on
    // unchecked.
    return "an unknown record (" + Hex(static_cast<std::uint8_t>(type)) + ")";
}

bool IsNullRecord(RecordType type) {
    return type == RecordType::ObjectNull || type == RecordType::ObjectNullMultiple256 ||
           type == RecordType::ObjectNullMultiple;
}

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string Entry(std::string_view what, std::size_t index) {
    return std::string(what) + " " + std::to_string(index);
}

}  // namespace

// --- records shared by every shape -------------------------------------------------------

void NrbfReader::ReadHeader() {
    // Byte would fail on an empty message as well, but with a text about a header cut short.
    if (in_.remaining() == 0) Fail("the message is empty");
    const std::uint8_t tag = in_.Byte("the stream header");
    if (tag != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
        Fail("not a serialized message: it starts with " + Hex(tag) +
             " instead of the stream header 0x00");
    }
    // ReadRootId and ReadListMembers compare object ids with this, so the header must be read
    // before any object.
    rootId_ = in_.Int("the root id of the stream header");
    // Read only to move past it; the value is not checked.
    in_.Int("the header id of the stream header");
    const std::int32_t major = in_.Int("the major version of the stream header");
    const std::int32_t minor = in_.Int("the minor version of the stream header");
    if (major != 1 || minor != 0) {
        Fail("format version " + std::to_string(major) + "." + std::to_string(minor) +
             ", expected 1.0");
    }
}

// A run of library records is consumed here before the first other tag is returned. Only the tag
// of that record has been read: its fields are still ahead, and the caller must read them next. A
// tag that matches no known record is returned too, and it is up to the caller to reject it.
RecordType NrbfReader::NextRecord(std::string_view what) {
    for (;;) {
        const auto type = static_cast<RecordType>(in_.Byte(what));
        if (type != RecordType::BinaryLibrary) return type;
        ReadLibrary();
    }
}

void NrbfReader::Expect(RecordType expected, std::string_view what) {
    const RecordType found = NextRecord(what);
    if (found != expected) {
        Fail("expected " + RecordName(expected) + " for " + std::string(what) + ", found " +
             RecordName(found));
    }
}

// Library records just before the end are accepted, because NextRecord takes them in.
void NrbfReader::ExpectEnd() {
    const RecordType found = NextRecord("the message end");
    if (found != RecordType::MessageEnd) {
        Fail("expected the message end, found " + RecordName(found));
    }
}

void NrbfReader::ReadLibrary() {
    const std::int32_t id = in_.Int("the id of a library");
    std::string name = in_.String("the name of a library");
    // The map gets a copy of the name, because the string itself is moved into lastLibraryName_
    // below. Library ids are kept apart from object ids, so a library and an object may share a
    // number.
    if (!libraries_.emplace(id, name).second) {
        Fail("library " + std::to_string(id) + " is defined twice");
    }
    lastLibraryName_ = std::move(name);
}

std::int32_t NrbfReader::ReadLibraryId(std::string_view what) {
    const std::int32_t id = in_.Int(what);
    if (!libraries_.contains(id)) {
        Fail(std::string(what) + " is " + std::to_string(id) +
             ", but no library record with that id comes before it");
    }
    return id;
}

// Registers the id as well as reading it, for nested objects and list arrays too, so one id can
// stand for one object only. It must be called exactly once per object, at the place where the id
// stands in the stream. Negative ids pass.
std::int32_t NrbfReader::ReadObjectId(std::string_view what) {
    const std::int32_t id = in_.Int(what);
    if (id == 0) Fail(std::string(what) + " is 0, which no object may use");
    if (!objectIds_.insert(id).second) Fail("object id " + std::to_string(id) + " is used twice");
    return id;
}

void NrbfReader::ReadRootId(std::string_view what) {
    const std::int32_t id = ReadObjectId(what);
    if (id != rootId_) {
        Fail("the root object has id " + std::to_string(id) + ", but the stream header names " +
             std::to_string(rootId_));
    }
}

// The limit applies before any caller allocates memory: with kMaxEntries at 1 << 20, a length of
// 1048576 passes and 1048577 fails. What is returned is never negative, so callers may cast it to
// size_t.
std::int32_t NrbfReader::ReadLength(std::string_view what) {
    const std::int32_t length = in_.Int(what);
    if (length < 0) Fail(std::string(what) + " is negative: " + std::to_string(length));
    if (length > kMaxEntries) {
        Fail(std::string(what) + " is " + std::to_string(length) +
             ", more than a saved value holds (" + std::to_string(kMaxEntries) + ")");
    }
    return length;
}

// --- class records ------------------------------------------------------------------------

NrbfReader::ClassRecord NrbfReader::ReadClassRecord(RecordType type, std::string_view className,
                                                    std::span<const MemberInfo> members) {
    // The record lists all member names first, then all binary types, then the extra type data,
    // and last, in a 0x05 record, the library id. That is why members is walked three times rather
    // than once.
    ClassRecord record;
    record.id = ReadObjectId("the object id of a class record");
    const std::string name = in_.String("a class name");
    if (name != className) Fail("class " + Quote(name) + " found, expected " + Quote(className));
    const std::int32_t count = in_.Int("the member count of " + Quote(name));
    if (count != static_cast<std::int32_t>(members.size())) {
        Fail("class " + Quote(name) + " has " + std::to_string(count) + " members, expected " +
             std::to_string(members.size()));
    }
    for (const MemberInfo& member : members) {
        const std::string memberName = in_.String("a member name of " + Quote(name));
        if (memberName != member.name) {
            Fail("class " + Quote(name) + " has member " + Quote(memberName) + " where " +
                 Quote(member.name) + " belongs");
        }
    }
    for (const MemberInfo& member : members) {
        const std::uint8_t binaryType = in_.Byte("the type of member " + Quote(member.name));
        if (binaryType != static_cast<std::uint8_t>(member.type)) {
            Fail("member " + Quote(member.name) + " of " + Quote(name) + " has binary type " +
                 std::to_string(binaryType) + ", expected " +
                 std::to_string(static_cast<int>(member.type)));
        }
    }
    for (const MemberInfo& member : members) ReadMemberType(member, name, record.memberLibraryId);
    if (type == RecordType::ClassWithMembersAndTypes) {
        ReadLibraryId("the library id of " + Quote(name));
    }
    // Stored under the object's own id, because a later 0x01 record names its class by that id.
    // ReadObjectId has refused duplicates, so this emplace always inserts. The member values are
    // still unread when the record is returned.
    classes_.emplace(record.id, name);
    return record;
}

// Reads the data that goes with a member's binary type: a class name and library id for a class,
// one primitive type byte for anything else. A member table may therefore hold only Class and
// types followed by that single byte; any other type would put the following reads out of step.
void NrbfReader::ReadMemberType(const MemberInfo& expected, std::string_view className,
                                std::int32_t& libraryId) {
    const std::string where = "member " + Quote(expected.name) + " of " + Quote(className);
    if (expected.type == BinaryType::Class) {
        const std::string memberClass = in_.String("the class of " + where);
        if (memberClass != expected.className) {
            Fail(where + " is of class " + Quote(memberClass) + ", expected " +
                 Quote(expected.className));
        }
        libraryId = ReadLibraryId("the library of " + where);
        return;
    }
    const std::uint8_t primitive = in_.Byte("the primitive type of " + where);
    if (primitive != static_cast<std::uint8_t>(expected.primitive)) {
        Fail(where + " has primitive type " + std::to_string(primitive) + ", expected " +
             std::to_string(static_cast<int>(expected.primitive)));
    }
}

// Returns the object's id with the input placed at its first member value, so the caller must read
// the values next, in member order. A 0x05 record spells the class out and is accepted even when
// the class is already known; a 0x01 record points back to an earlier object instead.
std::int32_t NrbfReader::ReadObjectOf(std::string_view className,
                                      std::span<const MemberInfo> members, std::string_view what) {
    const RecordType type = NextRecord(what);
    if (type == RecordType::ClassWithMembersAndTypes) {
        return ReadClassRecord(type, className, members).id;
    }
    if (type != RecordType::ClassWithId) {
        Fail("expected a " + Quote(className) + " record for " + std::string(what) + ", found " +
             RecordName(type));
    }
    const std::int32_t id = ReadObjectId("the object id of " + std::string(what));
    const std::int32_t metadataId = in_.Int("the class of " + std::string(what));
    // If object 5 came with a full class record, a 0x01 record naming 5 has the same members, and
    // classes_ holds the class name under 5. The member layout was checked when that entry was
    // made, so comparing names is enough as long as a class name goes with one member table.
    const auto found = classes_.find(metadataId);
    if (found == classes_.end()) {
        Fail(std::string(what) + " takes its class from object " + std::to_string(metadataId) +
             ", which defines no class before it");
    }
    if (found->second != className) {
        Fail(std::string(what) + " is a " + Quote(found->second) + ", expected a " +
             Quote(className));
    }
    return id;
}

// --- arrays -------------------------------------------------------------------------------

std::int32_t NrbfReader::ReadPrimitiveArrayHeader(PrimitiveType type, std::string_view what) {
    // This ties the method to arrays that are themselves the root. The items array of a list has
    // an id of its own, so ReadIntList reads those fields one by one.
    ReadRootId("the object id of " + std::string(what));
    const std::int32_t length = ReadLength("the length of " + std::string(what));
    const std::uint8_t primitive = in_.Byte("the element type of " + std::string(what));
    if (primitive != static_cast<std::uint8_t>(type)) {
        Fail(std::string(what) + " holds primitive type " + std::to_string(primitive) +
             ", expected " + std::to_string(static_cast<int>(type)));
    }
    return length;
}

std::vector<std::int32_t> NrbfReader::ReadInts(std::int32_t count, std::string_view what) {
    // Checked before reserve, so the memory asked for is bounded by the message: a count of 1000
    // needs 4000 bytes left.
    in_.Require(static_cast<std::size_t>(count), 4, what);
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) values.push_back(in_.Int(what));
    return values;
}

// Starts after the object id, which the caller has read and passes in for the error text only. The
// fields come in a fixed order: kind, rank, length, element type, class name, library id. A single
// array of rank 1 has exactly one length and no lower bounds to read.
std::int32_t NrbfReader::ReadClassArrayHeader(std::int32_t id, std::string_view elementClass) {
    const std::string what = "the array of " + Quote(elementClass);
    const std::uint8_t kind = in_.Byte("the kind of " + what);
    if (kind != Nrbf::kSingleArray) {
        Fail(what + " is of kind " + std::to_string(kind) + ", expected a single array (0)");
    }
    const std::int32_t rank = in_.Int("the rank of " + what);
    if (rank != 1) Fail(what + " has rank " + std::to_string(rank) + ", expected 1");
    const std::int32_t length = ReadLength("the length of " + what);
    const std::uint8_t binaryType = in_.Byte("the element type of " + what);
    if (binaryType != static_cast<std::uint8_t>(BinaryType::Class)) {
        Fail(what + " has elements of binary type " + std::to_string(binaryType) +
             ", expected a class (4)");
    }
    const std::string name = in_.String("the element class of " + what);
    if (name != elementClass) {
        Fail("array " + std::to_string(id) + " holds " + Quote(name) + ", expected " +
             Quote(elementClass));
    }
    ReadLibraryId("the library of " + what);
    return length;
}

// Returns how many entries a null record covers. A plain null has no count in the stream and keeps
// the initial 1; the short run holds one byte and the long run an int. With 6 entries left, a run
// of 6 fills the array and a run of 7 fails, so callers can resize by the result without passing
// the array's length.
std::size_t NrbfReader::ReadNullRun(RecordType type, std::size_t left, std::string_view what) {
    std::int64_t count = 1;
    if (type == RecordType::ObjectNullMultiple256)
        count = in_.Byte("a null run in " + std::string(what));
    if (type == RecordType::ObjectNullMultiple)
        count = in_.Int("a null run in " + std::string(what));
    if (count < 1)
        Fail("a null run of " + std::to_string(count) + " entries in " + std::string(what));
    // count is at least 1 here, so the cast cannot turn a negative number into a huge one.
    if (static_cast<std::uint64_t>(count) > left) {
        Fail("a null run of " + std::to_string(count) + " entries overruns " + std::string(what) +
             " (" + std::to_string(left) + " entries left)");
    }
    return static_cast<std::size_t>(count);
}

// Works in three passes: collect the entries as object ids or nulls, read the records they name,
// then put the objects in entry order. readValues is called right after ReadObjectOf and must
// consume exactly the member values of one object. Entries 3, null, 3 need a single record with id
// 3 and yield two copies of it around an empty entry.
template <typename T, typename ReadValues>
std::vector<std::optional<T>> NrbfReader::ReadObjectArray(std::string_view className,
                                                          std::span<const MemberInfo> members,
                                                          ReadValues readValues) {
    ReadHeader();
    Expect(RecordType::BinaryArray, "the root");
    ReadRootId("the object id of the root array");
    const std::int32_t length = ReadClassArrayHeader(rootId_, className);
    const std::string what = "the array of " + Quote(className);

    std::vector<std::optional<std::int32_t>> references;
    // A set, so an object named by several entries is awaited once.
    std::unordered_set<std::int32_t> pending;
    while (references.size() < static_cast<std::size_t>(length)) {
        const RecordType type = NextRecord(Entry("entry", references.size()) + " of " + what);
        if (type == RecordType::MemberReference) {
            references.emplace_back(in_.Int(Entry("the reference of entry", references.size())));
            pending.insert(*references.back());
        } else if (IsNullRecord(type)) {
            const std::size_t left = static_cast<std::size_t>(length) - references.size();
            // The entries added by resize are empty optionals, which stand for the nulls.
            references.resize(references.size() + ReadNullRun(type, left, what));
        } else {
            Fail(Entry("entry", references.size()) + " of " + what + " is " + RecordName(type) +
                 ", expected a reference or a null");
        }
    }

    std::unordered_map<std::int32_t, T> objects;
    // Each pass adds a new key, since ReadObjectId refuses repeated ids and the check below
    // refuses ids that no entry names. Once the sizes match, all awaited objects are present, in
    // whatever order they came, and the at() further down cannot miss. With nothing but nulls the
    // loop does not run.
    while (objects.size() < pending.size()) {
        const std::int32_t id =
            ReadObjectOf(className, members, "a " + Quote(className) + " record");
        if (!pending.contains(id)) {
            Fail("record " + std::to_string(id) + " is not an entry of " + what);
        }
        objects.emplace(id, readValues());
    }
    ExpectEnd();

    std::vector<std::optional<T>> entries;
    entries.reserve(references.size());
    for (const auto& reference : references) {
        entries.push_back(reference ? std::optional<T>(objects.at(*reference)) : std::nullopt);
    }
    return entries;
}

// The type is an object nested in the bag item: a record with its own object id, holding one int.
// It comes before id and isLock, and the order of the reads must match kBagItemMembers.
SaveRecords::BagItem NrbfReader::ReadBagItemValues() {
    SaveRecords::BagItem item;
    ReadObjectOf(Nrbf::kItemTypeClass, Nrbf::kItemTypeMembers, "the type of a bag item");
    const std::int32_t type = in_.Int("the type of a bag item");
    // Checked before the cast, so a number outside FOOD to SECRET never becomes an ItemType.
    if (type < static_cast<std::int32_t>(SaveRecords::ItemType::FOOD) ||
        type > static_cast<std::int32_t>(SaveRecords::ItemType::SECRET)) {
        Fail("bag item type " + std::to_string(type) +
             " is none of FOOD (0), TOOL (1) and SECRET (2)");
    }
    item.type = static_cast<SaveRecords::ItemType>(type);
    item.id = in_.Int("the id of a bag item");
    item.isLock = in_.Bool("isLock of a bag item");
    return item;
}

// The values stand in the stream without tags or names, so only the order of these reads ties a
// value to its field. It must follow kCharaInfoMembers, the table the class record was checked
// against.
SaveRecords::CharaInfoList NrbfReader::ReadCharaInfoValues() {
    SaveRecords::CharaInfoList info;
    info.isGet = in_.Bool("isGet of a character record");
    info.nowFriendPoint = in_.Int("nowFriendPoint of a character record");
    info.addFriendPoint = in_.Int("addFriendPoint of a character record");
    info.isLock = in_.Bool("isLock of a character record");
    info.isMainCreate = in_.Bool("isMainCreate of a character record");
    info.isHide = in_.Bool("isHide of a character record");
    return info;
}

// --- the shapes ---------------------------------------------------------------------------

std::vector<bool> NrbfReader::ReadBoolArray(Bytes message) {
    NrbfReader r(message);
    r.ReadHeader();
    r.Expect(RecordType::ArraySinglePrimitive, "the root");
    const std::int32_t length =
        r.ReadPrimitiveArrayHeader(PrimitiveType::Boolean, "the bool array");
    // A bool takes one byte, so the length may not exceed the bytes left. The check has to come
    // before the vector is allocated.
    r.in_.Require(static_cast<std::size_t>(length), 1, "the bool array");
    std::vector<bool> values(static_cast<std::size_t>(length));
    for (std::int32_t i = 0; i < length; ++i) {
        values[static_cast<std::size_t>(i)] =
            r.in_.Bool(Entry("bool entry", static_cast<std::size_t>(i)));
    }
    r.ExpectEnd();
    return values;
}

std::vector<std::int32_t> NrbfReader::ReadIntArray(Bytes message) {
    NrbfReader r(message);
    r.ReadHeader();
    r.Expect(RecordType::ArraySinglePrimitive, "the root");
    const std::int32_t length = r.ReadPrimitiveArrayHeader(PrimitiveType::Int32, "the int array");
    // ReadInts checks the count against the bytes left, so no Require is needed here.
    std::vector<std::int32_t> values = r.ReadInts(length, "the int array");
    r.ExpectEnd();
    return values;
}

// Strings are written in place as entries, so unlike in ReadObjectArray no records follow the
// array and a reference can only point backwards. Only strings are entered in stringAt, so a
// reference to the array itself fails.
std::vector<std::optional<std::string>> NrbfReader::ReadStringArray(Bytes message) {
    NrbfReader r(message);
    r.ReadHeader();
    r.Expect(RecordType::ArraySingleString, "the root");
    r.ReadRootId("the object id of the string array");
    const auto length = static_cast<std::size_t>(r.ReadLength("the length of the string array"));
    const std::string what = "the string array";

    std::vector<std::optional<std::string>> values;
    std::unordered_map<std::int32_t, std::size_t> stringAt;  // object id -> first entry
    std::size_t textBytes = 0;
    while (values.size() < length) {
        const std::string entry = Entry("string entry", values.size());
        const RecordType type = r.NextRecord(entry);
        if (type == RecordType::BinaryObjectString) {
            const std::int32_t id = r.ReadObjectId("the object id of " + entry);
            // values.size() is the index this string gets when it is added on the next line. An
            // index stays right when the vector grows, where a pointer to the element would not.
            stringAt.emplace(id, values.size());
            values.emplace_back(r.in_.String(entry));
        } else if (type == RecordType::MemberReference) {
            const std::int32_t id = r.in_.Int("the reference of " + entry);
            const auto found = stringAt.find(id);
            if (found == stringAt.end()) {
                r.Fail(entry + " refers to object " + std::to_string(id) +
                       ", which is no string written before it");
            }
            std::optional<std::string> repeated = values[found->second];
            values.push_back(std::move(repeated));
        } else if (IsNullRecord(type)) {
            // The loop condition leaves at least one entry to fill here. The continue must skip
            // the text count below: the last value is now empty, and dereferencing it would be
            // undefined behavior.
            values.resize(values.size() + r.ReadNullRun(type, length - values.size(), what));
            continue;
        } else {
            r.Fail(entry + " is " + RecordName(type) +
                   ", expected a string, a reference or a null");
        }
        // Repeats count at full size. A 1 MiB string with 15 references comes to 16 MiB and
        // passes; a sixteenth reference, only five bytes in the message, makes it 17 MiB and
        // fails.
        textBytes += values.back()->size();
        if (textBytes > kMaxTextBytes) {
            r.Fail(what + " expands to more than " + std::to_string(kMaxTextBytes) +
                   " bytes of text");
        }
    }
    r.ExpectEnd();
    return values;
}

// Reads the values that follow the list's class record, in the order _items, _size, _version.
// _items has to be a reference, because the array comes as a record of its own after the list; a
// null there is refused by Expect. The id is kept so that ReadListItemsId can match it with that
// array.
NrbfReader::ListMembers NrbfReader::ReadListMembers(const ClassRecord& list) {
    if (list.id != rootId_)
        Fail("the list is object " + std::to_string(list.id) + ", not the root");
    Expect(RecordType::MemberReference, "_items of the list");
    ListMembers members;
    members.itemsId = in_.Int("the reference of _items");
    members.size = in_.Int("_size of the list");
    in_.Int("_version of the list");
    return members;
}

std::int32_t NrbfReader::ReadListItemsId(const ListMembers& members) {
    const std::int32_t arrayId = ReadObjectId("the object id of the list's items");
    if (arrayId != members.itemsId) {
        Fail("the list's items are object " + std::to_string(members.itemsId) + ", but array " +
             std::to_string(arrayId) + " follows");
    }
    return arrayId;
}

// capacity is the length of the items array and size the number of its slots in use. Size 5 with
// capacity 8 passes, size 9 fails. Both list readers rely on this check when they cut or reserve
// their result to size.
void NrbfReader::ExpectListFits(const ListMembers& members, std::int32_t capacity) {
    if (members.size < 0 || members.size > capacity) {
        Fail("the list holds " + std::to_string(members.size) +
             " items, but its array has room for " + std::to_string(capacity));
    }
}

std::vector<std::int32_t> NrbfReader::ReadIntList(Bytes message) {
    NrbfReader r(message);
    r.ReadHeader();
    r.Expect(RecordType::SystemClassWithMembersAndTypes, "the root");
    const ClassRecord list = r.ReadClassRecord(RecordType::SystemClassWithMembersAndTypes,
                                               Nrbf::kIntListClass, Nrbf::kIntListMembers);
    const ListMembers members = r.ReadListMembers(list);

    r.Expect(RecordType::ArraySinglePrimitive, "the items of the list");
    r.ReadListItemsId(members);
    const std::int32_t capacity = r.ReadLength("the length of the list's items");
    const std::uint8_t primitive = r.in_.Byte("the element type of the list's items");
    if (primitive != static_cast<std::uint8_t>(PrimitiveType::Int32)) {
        r.Fail("the list's items hold primitive type " + std::to_string(primitive) +
               ", expected 8 (int)");
    }
    r.ExpectListFits(members, capacity);
    // The whole array is read, spare slots included, so that the input stands at the message end
    // afterwards. With size 5 and capacity 8, eight ints are read and the last three dropped.
    std::vector<std::int32_t> slots = r.ReadInts(capacity, "the list's items");
    // Size is known to be within capacity, so this only shortens the vector and never pads it with
    // zeros.
    slots.resize(static_cast<std::size_t>(members.size));
    r.ExpectEnd();
    return slots;
}

std::vector<SaveRecords::ITEM> NrbfReader::ReadItemList(Bytes message) {
    NrbfReader r(message);
    r.ReadHeader();
    // On the way to the list's tag this takes in the library record before it, which fills
    // lastLibraryName_ for the class name built below.
    r.Expect(RecordType::SystemClassWithMembersAndTypes, "the root");
    // The library comes just before the list, which names it in its class.
    if (r.libraries_.empty()) r.Fail("the list of items comes without its library record");
    // The expected class name depends on the library named in the message, so it is built here,
    // while ReadIntList can compare with a constant. A 0x04 record has no library id of its own to
    // read.
    const ClassRecord list =
        r.ReadClassRecord(RecordType::SystemClassWithMembersAndTypes,
                          Nrbf::ItemListClass(r.lastLibraryName_), Nrbf::kItemListMembers);
    const ListMembers members = r.ReadListMembers(list);

    r.Expect(RecordType::BinaryArray, "the items of the list");
    const std::int32_t arrayId = r.ReadListItemsId(members);
    const std::int32_t capacity = r.ReadClassArrayHeader(arrayId, Nrbf::kItemClass);
    r.ExpectListFits(members, capacity);
    // The shortest slot: a 0x01 record (9 bytes) and two ints.
    r.in_.Require(static_cast<std::size_t>(capacity), 17, "the list's items");
    std::vector<SaveRecords::ITEM> items;
    items.reserve(static_cast<std::size_t>(members.size));
    for (std::int32_t slot = 0; slot < capacity; ++slot) {
        const std::string what = Entry("item slot", static_cast<std::size_t>(slot));
        // Each slot must hold a record in place, spare slots included; a null or a reference fails
        // here. The first one has to spell out the class, and later ones may point back to it. The
        // returned id is not needed, because nothing refers to a slot.
        r.ReadObjectOf(Nrbf::kItemClass, Nrbf::kItemMembers, what);
        SaveRecords::ITEM item;
        item.id = r.in_.Int("the id of " + what);
        item.number = r.in_.Int("the number of " + what);
        // Spare slots are read to keep the place in the stream, but their values are dropped.
        if (slot < members.size) items.push_back(item);
    }
    r.ExpectEnd();
    return items;
}

std::vector<std::optional<SaveRecords::BagItem>> NrbfReader::ReadBagItemArray(Bytes message) {
    NrbfReader r(message);
    // The lambda holds r by reference, which is sound because it is called only while
    // ReadObjectArray runs. It reads from the same input, so it continues where ReadObjectOf
    // stopped.
    return r.ReadObjectArray<SaveRecords::BagItem>(Nrbf::kBagItemClass, Nrbf::kBagItemMembers,
                                                   [&r] { return r.ReadBagItemValues(); });
}

std::vector<std::optional<SaveRecords::CharaInfoList>> NrbfReader::ReadCharaInfoArray(
    Bytes message) {
    NrbfReader r(message);
    return r.ReadObjectArray<SaveRecords::CharaInfoList>(
        Nrbf::kCharaInfoClass, Nrbf::kCharaInfoMembers, [&r] { return r.ReadCharaInfoValues(); });
}

// Looks only as far into the message as it takes to tell the shapes apart, and checks neither
// object ids, lengths nor the message end. The result is therefore no promise that the matching
// reader accepts the message. That reader starts again at the first byte with its own state.
NrbfShape NrbfReader::DetectShape(Bytes message) {
    NrbfReader r(message);
    r.ReadHeader();
    const RecordType root = r.NextRecord("the root");
    // Each case returns or ends in Fail, which does not return, so none runs on into the next.
    switch (root) {
        case RecordType::ArraySinglePrimitive: {
            r.in_.Int("the object id of the root array");
            r.in_.Int("the length of the root array");
            const std::uint8_t primitive = r.in_.Byte("the element type of the root array");
            if (primitive == static_cast<std::uint8_t>(PrimitiveType::Boolean))
                return NrbfShape::BoolArray;
            if (primitive == static_cast<std::uint8_t>(PrimitiveType::Int32))
                return NrbfShape::IntArray;
            r.Fail("the root is an array of primitive type " + std::to_string(primitive) +
                   ", which the game does not save");
        }
        case RecordType::ArraySingleString:
            return NrbfShape::StringArray;
        case RecordType::SystemClassWithMembersAndTypes: {
            r.in_.Int("the object id of the root");
            const std::string name = r.in_.String("the class of the root");
            if (name == Nrbf::kIntListClass) return NrbfShape::IntList;
            // Only the start is compared, because the rest of the name varies with the library.
            // ReadItemList checks the full name.
            if (name.starts_with(Nrbf::kItemListClassPrefix)) return NrbfShape::ItemList;
            r.Fail("the root is of class " + Quote(name) + ", which the game does not save");
        }
        case RecordType::BinaryArray: {
            r.in_.Int("the object id of the root array");
            const std::uint8_t kind = r.in_.Byte("the kind of the root array");
            const std::int32_t rank = r.in_.Int("the rank of the root array");
            r.in_.Int("the length of the root array");
            const std::uint8_t elements = r.in_.Byte("the element type of the root array");
            // The form must be settled before the class name is read, since a different binary
            // type would not be followed by the same data. The fields are those of
            // ReadClassArrayHeader, in the same order.
            if (kind != Nrbf::kSingleArray || rank != 1 ||
                elements != static_cast<std::uint8_t>(BinaryType::Class)) {
                r.Fail("the root is an array of a form the game does not save");
            }
            const std::string name = r.in_.String("the element class of the root array");
            if (name == Nrbf::kBagItemClass) return NrbfShape::BagItemArray;
            if (name == Nrbf::kCharaInfoClass) return NrbfShape::CharaInfoArray;
            r.Fail("the root is an array of " + Quote(name) + ", which the game does not save");
        }
        default:
            r.Fail("the root is " + RecordName(root) + ", which holds no value the game saves");
    }
}
