// Feeds arbitrary bytes to every reader of stored values. Each must either
// give a value or throw SaveDataError; anything else (a crash, a read out of
// bounds, another exception) is a finding. A value that reads must also
// survive being written and read again unchanged.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "core/Base64.h"
#include "core/NrbfReader.h"
#include "core/NrbfWriter.h"
#include "core/SaveDataError.h"

namespace {

using Bytes = std::span<const std::uint8_t>;

template <typename Read, typename Write>
void CheckShape(Bytes input, Read read, Write write) {
    try {
        const auto value = read(input);
        if (read(write(value)) != value) std::abort();
    } catch (const SaveDataError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes input(data, size);
    try {
        NrbfReader::DetectShape(input);
    } catch (const SaveDataError&) {
    }
    CheckShape(input, NrbfReader::ReadBoolArray, NrbfWriter::WriteBoolArray);
    CheckShape(input, NrbfReader::ReadIntArray,
               [](const auto& values) { return NrbfWriter::WriteIntArray(values); });
    CheckShape(input, NrbfReader::ReadStringArray,
               [](const auto& values) { return NrbfWriter::WriteStringArray(values); });
    CheckShape(input, NrbfReader::ReadIntList,
               [](const auto& values) { return NrbfWriter::WriteIntList(values); });
    CheckShape(input, NrbfReader::ReadItemList,
               [](const auto& values) { return NrbfWriter::WriteItemList(values); });
    CheckShape(input, NrbfReader::ReadBagItemArray,
               [](const auto& values) { return NrbfWriter::WriteBagItemArray(values); });
    CheckShape(input, NrbfReader::ReadCharaInfoArray,
               [](const auto& values) { return NrbfWriter::WriteCharaInfoArray(values); });
    try {
        Base64::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const SaveDataError&) {
    }
    return 0;
}
