#pragma once
// Writes the game's stored shapes as MS-NRBF messages, record by record and
// byte for byte as every reader of the save expects. Each Write* returns the
// whole growth buffer: the message followed by zero bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/GrowthBuffer.h"
#include "core/NrbfTypes.h"
#include "core/SaveRecords.h"

class NrbfWriter {
  public:
    static std::vector<std::uint8_t> WriteBoolArray(const std::vector<bool>& values);
    static std::vector<std::uint8_t> WriteIntArray(std::span<const std::int32_t> values);
    static std::vector<std::uint8_t> WriteStringArray(
        std::span<const std::optional<std::string>> values);
    static std::vector<std::uint8_t> WriteIntList(std::span<const std::int32_t> items);
    static std::vector<std::uint8_t> WriteItemList(std::span<const SaveRecords::ITEM> items);
    static std::vector<std::uint8_t> WriteBagItemArray(
        std::span<const std::optional<SaveRecords::BagItem>> entries);
    static std::vector<std::uint8_t> WriteCharaInfoArray(
        std::span<const std::optional<SaveRecords::CharaInfoList>> entries);

    // The inner array length of a list of the given size: 0 for an empty
    // list, otherwise 4 doubled until it holds them all.
    static std::int32_t ListCapacity(std::size_t size);

  private:
    NrbfWriter();

    // Every new object takes the next id of one counter; a value nested in
    // place takes the same number negated.
    std::int32_t TakeId() { return nextId_++; }

    void Byte(std::uint8_t value) { out_.Append(value); }
    void Record(Nrbf::RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int(std::int32_t value);
    void Bool(bool value) { Byte(value ? 1 : 0); }
    void String(std::string_view value);
    void PrimitiveData(std::span<const std::uint8_t> data);
    void IntData(std::span<const std::int32_t> values);

    void Library();
    // A class record up to its member values: 0x04 for a system class, 0x05
    // (with the game library's id) for one of the game's.
    void ClassRecord(Nrbf::RecordType type, std::int32_t id, std::string_view name,
                     std::span<const Nrbf::MemberInfo> members);
    // A later object of a class already written: 0x01.
    void ClassWithId(std::int32_t id, std::int32_t metadataId);
    void MemberReference(std::int32_t id) {
        Record(Nrbf::RecordType::MemberReference);
        Int(id);
    }
    void Nulls(std::size_t count);
    void GameClassArray(std::int32_t id, std::size_t length, std::string_view elementClass);
    // The entries of an array of references: ids for the present ones, in
    // entry order, and null records for runs of empty ones. Returns the ids.
    template <typename T>
    std::vector<std::int32_t> References(std::span<const std::optional<T>> entries);
    void BagItemRecord(const SaveRecords::BagItem& item, std::int32_t id, std::int32_t firstId,
                       std::int32_t& typeMetadataId);
    void CharaInfoRecord(const SaveRecords::CharaInfoList& info, std::int32_t id,
                         std::int32_t firstId);
    std::vector<std::uint8_t> Finish();

    GrowthBuffer out_;
    std::int32_t nextId_ = 1;
    std::int32_t libraryId_ = 0;
};
