/*
 * Turns bytes into Base64 text and back in groups of 24 bits: three bytes on one side, four
 * six-bit digits on the other. Both directions rest on one alphabet, since the decoding table is
 * built from it at compile time. Decode reports a wrong length, character or padding as a
 * SaveDataError through Fail.
 */
#include "core/Base64.h"

#include <array>
#include <cstdio>

#include "core/SaveDataError.h"

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotInAlphabet = -1;

// Inverts kAlphabet: the entry of a character is its digit value, such as 0 for 'A' and 62 for
// '+', and the -1 left everywhere else marks a byte to refuse.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> kDecodeTable = MakeDecodeTable();

// Shows a character so that an unprintable one is still visible in a message.
std::string Describe(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // The range starts above the blank (0x20), which is therefore shown as a number rather than as
    // an empty-looking pair of quotes.
    if (byte >= 0x21 && byte < 0x7F) return std::string("'") + c + "'";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return hex;
}

[[noreturn]] void Fail(const std::string& what) {
    throw SaveDataError("Base64: " + what);
}

// The number of "=" at the end, checking that padding appears nowhere else.
std::size_t PaddingLength(std::string_view text) {
    std::size_t padding = 0;
    // Counting stops at three, enough to know there are too many; the size test keeps an empty
    // text from being indexed.
    while (padding < text.size() && padding < 3 && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    if (padding > 2) Fail("more than two '=' at the end");
    return padding;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        text += kAlphabet[group >> 18 & 0x3F];
        text += kAlphabet[group >> 12 & 0x3F];
        text += kAlphabet[group >> 6 & 0x3F];
        text += kAlphabet[group & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The absent bytes count as zero bits: the single byte 0x4D gives the group 0x4D0000,
        // whose first two digits are 19 and 16, so the text is "TQ==".
        const std::uint32_t group = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text += kAlphabet[group >> 18 & 0x3F];
        text += kAlphabet[group >> 12 & 0x3F];
        text += rest == 2 ? kAlphabet[group >> 6 & 0x3F] : '=';
        text += '=';
    }
    return text;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        Fail("length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    const std::size_t padding = PaddingLength(text);
    const std::size_t digits = text.size() - padding;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(digits * 3 / 4);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const std::int8_t value = kDecodeTable[static_cast<unsigned char>(text[i])];
        // PaddingLength counts only the run at the end, so an earlier '=', as in "A=BC", is caught
        // here and gets its own message.
        if (text[i] == '=') Fail("'=' at position " + std::to_string(i) + " before the end");
        if (value == kNotInAlphabet) {
            Fail("character " + Describe(text[i]) + " at position " + std::to_string(i) +
                 " is not in the alphabet");
        }
        group = group << 6 | static_cast<std::uint32_t>(value);
        if (i % 4 == 3) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
        }
    }
    // A padded last group carries one byte (two digits) or two bytes (three digits).
    if (padding == 2) {
        // Two digits hold 12 bits, of which the low four are dropped: "TQ==" gives 19 << 6 | 16 =
        // 1232, and 1232 >> 4 = 77, which is 0x4D again.
        bytes.push_back(static_cast<std::uint8_t>(group >> 4));
    } else if (padding == 1) {
        // Three digits hold 18 bits: the top eight, the next eight, and two that are dropped.
        bytes.push_back(static_cast<std::uint8_t>(group >> 10));
        bytes.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return bytes;
}
