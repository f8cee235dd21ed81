/*
 * Turns the game's arrays and lists into MS-NRBF messages. Each static Write function builds its
 * own NrbfWriter, whose constructor emits the stream header, then appends records in stream order
 * and returns through Finish. Ids come from one counter, so the order of the TakeId calls decides
 * the numbers in the output, and the root object has to take the first. Shapes made of game
 * classes call Library before their first class or array record, because those records embed its
 * id.
 */
#include "core/NrbfWriter.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_map>

using Nrbf::BinaryType;
using Nrbf::PrimitiveType;
using Nrbf::RecordType;

namespace {

// Primitive array data goes into the buffer in pieces of at most this size.
constexpr std::size_t kDataPieceSize = 4096;

// Lengths and counts in the format are signed 32-bit, so a larger size throws here instead of
// wrapping to a negative number in the message.
std::int32_t CheckedLength(std::size_t length) {
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("too many entries to save: " + std::to_string(length));
    }
    return static_cast<std::int32_t>(length);
}

// Stores the low byte first whatever the host's byte order: 258 becomes 02 01 00 00, and -1
// becomes four FF bytes. The shifts work on the unsigned copy so that no sign bits come into play.
void PutInt(std::uint8_t* at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    at[0] = static_cast<std::uint8_t>(bits);
    at[1] = static_cast<std::uint8_t>(bits >> 8);
    at[2] = static_cast<std::uint8_t>(bits >> 16);
    at[3] = static_cast<std::uint8_t>(bits >> 24);
}

}  // namespace

NrbfWriter::NrbfWriter() {
    Record(RecordType::SerializedStreamHeader);
    // Matches the root object because nextId_ starts at 1 and each Write function takes the root's
    // id before any other.
    Int(1);   // root id
    Int(-1);  // header id
    Int(1);   // major version
    Int(0);   // minor version
}

std::int32_t NrbfWriter::ListCapacity(std::size_t size) {
    if (size == 0) return 0;
    std::size_t capacity = 4;
    while (capacity < size) capacity *= 2;
    // 5 items give 8, while exactly 4 stay at 4. Above 1,073,741,824 items the doubled capacity no
    // longer fits 32 bits and this throws, although the size itself would still fit.
    return CheckedLength(capacity);
}

void NrbfWriter::Int(std::int32_t value) {
    std::uint8_t bytes[4];
    PutInt(bytes, value);
    out_.Append(bytes);
}

void NrbfWriter::String(std::string_view value) {
    std::vector<std::uint8_t> piece;
    // A 32-bit length needs at most five groups of seven bits.
    piece.reserve(value.size() + 5);
    // The byte count, seven bits at a time, low bits first.
    auto length = static_cast<std::uint32_t>(CheckedLength(value.size()));
    // The high bit marks that another length byte follows. 300 gives AC 02: the low seven bits are
    // 2C, flagged to AC, and the remaining 2 ends it. The test sits at the bottom so that an empty
    // string still writes its single 0 byte.
    do {
        const auto low = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        piece.push_back(length ? (low | 0x80) : low);
    } while (length);
    piece.insert(piece.end(), value.begin(), value.end());
    out_.Append(piece);
}

void NrbfWriter::PrimitiveData(std::span<const std::uint8_t> data) {
    // 10000 bytes go out as 4096, 4096 and 1808; empty data appends nothing.
    for (std::size_t at = 0; at < data.size(); at += kDataPieceSize) {
        out_.Append(data.subspan(at, std::min(kDataPieceSize, data.size() - at)));
    }
}

void NrbfWriter::IntData(std::span<const std::int32_t> values) {
    std::vector<std::uint8_t> data(values.size() * 4);
    for (std::size_t i = 0; i < values.size(); ++i) PutInt(&data[i * 4], values[i]);
    PrimitiveData(data);
}

// The library draws from the same counter as the objects. Callers take the root id first, so it
// gets 2. Until this runs libraryId_ is 0, which would be a wrong id in any record naming a game
// class.
void NrbfWriter::Library() {
    libraryId_ = TakeId();
    Record(RecordType::BinaryLibrary);
    Int(libraryId_);
    String(Nrbf::kGameLibraryName);
}

void NrbfWriter::ClassRecord(RecordType type, std::int32_t id, std::string_view name,
                             std::span<const Nrbf::MemberInfo> members) {
    Record(type);
    Int(id);
    String(name);
    Int(CheckedLength(members.size()));
    // The format groups the description by column: first all names, then all type tags, then the
    // details of each type. The caller must follow with the member values in this same order.
    for (const auto& member : members) String(member.name);
    for (const auto& member : members) Byte(static_cast<std::uint8_t>(member.type));
    for (const auto& member : members) {
        if (member.type == BinaryType::Class) {
            String(member.className);
            Int(libraryId_);
        } else {
            Byte(static_cast<std::uint8_t>(member.primitive));
        }
    }
    // A system class carries no library id of its own, yet its members may: the item list's _items
    // does, through the branch above.
    if (type == RecordType::ClassWithMembersAndTypes) Int(libraryId_);
}

// metadataId must be the id of an earlier record that spelled the class out. Only the values
// follow, in that record's member order.
void NrbfWriter::ClassWithId(std::int32_t id, std::int32_t metadataId) {
    Record(RecordType::ClassWithId);
    Int(id);
    Int(metadataId);
}

// Picks the shortest form: one byte for a single null, two bytes for 2 to 255, five from 256 up.
// Zero writes nothing, so callers can flush a run without checking whether there is one.
void NrbfWriter::Nulls(std::size_t count) {
    if (count == 0) return;
    if (count == 1) {
        Record(RecordType::ObjectNull);
    } else if (count <= 255) {
        Record(RecordType::ObjectNullMultiple256);
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Record(RecordType::ObjectNullMultiple);
        Int(CheckedLength(count));
    }
}

// Writes only the array's head. The caller must then supply entries for exactly this length, as
// nested records or as references and nulls.
void NrbfWriter::GameClassArray(std::int32_t id, std::size_t length,
                                std::string_view elementClass) {
    Record(RecordType::BinaryArray);
    Int(id);
    Byte(Nrbf::kSingleArray);
    Int(1);  // rank
    Int(CheckedLength(length));
    Byte(static_cast<std::uint8_t>(BinaryType::Class));
    String(elementClass);
    Int(libraryId_);
}

// With the next id at 3, the entries A, null, null, B write a reference to 3, a null run of 2 and
// a reference to 4, and return 3 and 4. The objects themselves must be written afterwards under
// those ids.
template <typename T>
std::vector<std::int32_t> NrbfWriter::References(std::span<const std::optional<T>> entries) {
    std::vector<std::int32_t> ids;
    std::size_t nulls = 0;
    for (const auto& entry : entries) {
        if (!entry) {
            ++nulls;
            continue;
        }
        Nulls(nulls);
        nulls = 0;
        ids.push_back(TakeId());
        MemberReference(ids.back());
    }
    // Nulls at the end have no later entry to flush them; without this the array would come up
    // short.
    Nulls(nulls);
    return ids;
}

std::vector<std::uint8_t> NrbfWriter::Finish() {
    Record(RecordType::MessageEnd);
    return out_.Release();
}

std::vector<std::uint8_t> NrbfWriter::WriteBoolArray(const std::vector<bool>& values) {
    NrbfWriter w;
    w.Record(RecordType::ArraySinglePrimitive);
    w.Int(w.TakeId());
    w.Int(CheckedLength(values.size()));
    w.Byte(static_cast<std::uint8_t>(PrimitiveType::Boolean));
    // A vector of bool has no byte storage to view, so each value is widened to a 0 or 1 byte
    // first.
    const std::vector<std::uint8_t> data(values.begin(), values.end());
    w.PrimitiveData(data);
    return w.Finish();
}

std::vector<std::uint8_t> NrbfWriter::WriteIntArray(std::span<const std::int32_t> values) {
    NrbfWriter w;
    w.Record(RecordType::ArraySinglePrimitive);
    w.Int(w.TakeId());
    w.Int(CheckedLength(values.size()));
    w.Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    w.IntData(values);
    return w.Finish();
}

// The strings "a", null, "a" become a string record with id 2, a null and a reference to 2. A
// repeat uses up no id. An empty string is not a null: it gets a record of its own.
std::vector<std::uint8_t> NrbfWriter::WriteStringArray(
    std::span<const std::optional<std::string>> values) {
    NrbfWriter w;
    w.Record(RecordType::ArraySingleString);
    w.Int(w.TakeId());
    w.Int(CheckedLength(values.size()));
    // A string equal to one already written becomes a reference to it.
    std::unordered_map<std::string_view, std::int32_t> written;
    std::size_t nulls = 0;
    for (const auto& value : values) {
        if (!value) {
            ++nulls;
            continue;
        }
        w.Nulls(nulls);
        nulls = 0;
        if (auto found = written.find(*value); found != written.end()) {
            w.MemberReference(found->second);
            continue;
        }
        const std::int32_t id = w.TakeId();
        w.Record(RecordType::BinaryObjectString);
        w.Int(id);
        w.String(*value);
        // The key views the caller's string rather than copying it, which holds because the input
        // outlives this map.
        written.emplace(*value, id);
    }
    w.Nulls(nulls);
    return w.Finish();
}

std::vector<std::uint8_t> NrbfWriter::WriteIntList(std::span<const std::int32_t> items) {
    NrbfWriter w;
    const std::int32_t size = CheckedLength(items.size());
    w.ClassRecord(RecordType::SystemClassWithMembersAndTypes, w.TakeId(), Nrbf::kIntListClass,
                  Nrbf::kIntListMembers);
    // The array's id is reserved now because the list refers to it before the array is written.
    const std::int32_t arrayId = w.TakeId();
    w.MemberReference(arrayId);
    w.Int(size);
    w.Int(size);  // change counter: as if filled by one addition per item
    std::vector<std::int32_t> slots(items.begin(), items.end());
    // 5 items are padded with zeros to 8 slots, while the size written above stays 5.
    slots.resize(static_cast<std::size_t>(ListCapacity(items.size())), 0);
    w.Record(RecordType::ArraySinglePrimitive);
    w.Int(arrayId);
    w.Int(CheckedLength(slots.size()));
    w.Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    w.IntData(slots);
    return w.Finish();
}

std::vector<std::uint8_t> NrbfWriter::WriteItemList(std::span<const SaveRecords::ITEM> items) {
    NrbfWriter w;
    const std::int32_t size = CheckedLength(items.size());
    const std::int32_t rootId = w.TakeId();
    w.Library();
    w.ClassRecord(RecordType::SystemClassWithMembersAndTypes, rootId,
                  Nrbf::ItemListClass(Nrbf::kGameLibraryName), Nrbf::kItemListMembers);
    const std::int32_t arrayId = w.TakeId();
    w.MemberReference(arrayId);
    w.Int(size);
    w.Int(size);  // change counter: as if filled by one addition per item
    const std::int32_t capacity = ListCapacity(items.size());
    w.GameClassArray(arrayId, static_cast<std::size_t>(capacity), Nrbf::kItemClass);
    // Every slot is written, the unused ones past the size as zero records.
    std::int32_t metadataId = 0;
    for (std::int32_t slot = 0; slot < capacity; ++slot) {
        const SaveRecords::ITEM item =
            slot < size ? items[static_cast<std::size_t>(slot)] : SaveRecords::ITEM{};
        // The items sit inside the array, hence the negated ids. Root, library and array took 1 to
        // 3, so the first item is -4.
        const std::int32_t id = -w.TakeId();
        // Slot 0 spells the class out and the later ones point back to it: -5 names -4. An empty
        // list has capacity 0 and writes no item record.
        if (slot == 0) {
            w.ClassRecord(RecordType::ClassWithMembersAndTypes, id, Nrbf::kItemClass,
                          Nrbf::kItemMembers);
            metadataId = id;
        } else {
            w.ClassWithId(id, metadataId);
        }
        w.Int(item.id);
        w.Int(item.number);
    }
    return w.Finish();
}

// For two present entries the ids are 3 and 4 and their nested types get -5 and -6; the second
// entry then refers back to 3 and -5. typeMetadataId belongs to the caller and lasts across
// entries. 0 can mean "not yet written" because the counter never hands it out.
void NrbfWriter::BagItemRecord(const SaveRecords::BagItem& item, std::int32_t id,
                               std::int32_t firstId, std::int32_t& typeMetadataId) {
    if (id == firstId) {
        ClassRecord(RecordType::ClassWithMembersAndTypes, id, Nrbf::kBagItemClass,
                    Nrbf::kBagItemMembers);
    } else {
        ClassWithId(id, firstId);
    }
    // The enumeration is a value nested in place.
    const std::int32_t typeId = -TakeId();
    if (typeMetadataId == 0) {
        ClassRecord(RecordType::ClassWithMembersAndTypes, typeId, Nrbf::kItemTypeClass,
                    Nrbf::kItemTypeMembers);
        typeMetadataId = typeId;
    } else {
        ClassWithId(typeId, typeMetadataId);
    }
    // The nested record's only value comes first, then the bag item's remaining members in the
    // order of kBagItemMembers.
    Int(static_cast<std::int32_t>(item.type));
    Int(item.id);
    Bool(item.isLock);
}

std::vector<std::uint8_t> NrbfWriter::WriteBagItemArray(
    std::span<const std::optional<SaveRecords::BagItem>> entries) {
    NrbfWriter w;
    const std::int32_t rootId = w.TakeId();
    w.Library();
    w.GameClassArray(rootId, entries.size(), Nrbf::kBagItemClass);
    const std::vector<std::int32_t> ids = w.References(entries);
    std::int32_t typeMetadataId = 0;
    auto id = ids.begin();
    for (const auto& entry : entries) {
        // The id advances only on present entries, keeping it in step with References. ids.front()
        // is reached only when at least one entry exists.
        if (entry) w.BagItemRecord(*entry, *id++, ids.front(), typeMetadataId);
    }
    return w.Finish();
}

void NrbfWriter::CharaInfoRecord(const SaveRecords::CharaInfoList& info, std::int32_t id,
                                 std::int32_t firstId) {
    if (id == firstId) {
        ClassRecord(RecordType::ClassWithMembersAndTypes, id, Nrbf::kCharaInfoClass,
                    Nrbf::kCharaInfoMembers);
    } else {
        ClassWithId(id, firstId);
    }
    // Values carry no names or tags, so this order must stay that of kCharaInfoMembers; swapping
    // two flags would still produce a well-formed message.
    Bool(info.isGet);
    Int(info.nowFriendPoint);
    Int(info.addFriendPoint);
    Bool(info.isLock);
    Bool(info.isMainCreate);
    Bool(info.isHide);
}

std::vector<std::uint8_t> NrbfWriter::WriteCharaInfoArray(
    std::span<const std::optional<SaveRecords::CharaInfoList>> entries) {
    NrbfWriter w;
    const std::int32_t rootId = w.TakeId();
    w.Library();
    w.GameClassArray(rootId, entries.size(), Nrbf::kCharaInfoClass);
    // All references come before the first object record, so the objects take no new ids here.
    const std::vector<std::int32_t> ids = w.References(entries);
    auto id = ids.begin();
    for (const auto& entry : entries) {
        if (entry) w.CharaInfoRecord(*entry, *id++, ids.front());
    }
    return w.Finish();
}
