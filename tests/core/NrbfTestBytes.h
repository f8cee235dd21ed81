#pragma once
// Spells out serialized messages field by field, so tests can state the
// expected bytes of a record, or craft a damaged one, without the writer.

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/NrbfTypes.h"

class TestBytes {
  public:
    TestBytes& u8(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    TestBytes& raw(std::initializer_list<std::uint8_t> values) {
        bytes.insert(bytes.end(), values);
        return *this;
    }
    TestBytes& i32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) u8(static_cast<std::uint8_t>(bits >> shift));
        return *this;
    }
    // A length-prefixed string, as every name and text is written.
    TestBytes& str(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            const auto low = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            u8(length ? (low | 0x80) : low);
        } while (length);
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    TestBytes& header() { return u8(0x00).i32(1).i32(-1).i32(1).i32(0); }
    TestBytes& library(std::int32_t id = 2, std::string_view name = Nrbf::kGameLibraryName) {
        return u8(0x0C).i32(id).str(name);
    }
    TestBytes& end() { return u8(0x0B); }

    std::vector<std::uint8_t> bytes;
};

// "00 01 FF ..." for readable failure messages.
inline std::string Hex(const std::vector<std::uint8_t>& bytes, std::size_t count = SIZE_MAX) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && i < count; ++i) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02X ", bytes[i]);
        text += byte;
    }
    return text;
}
