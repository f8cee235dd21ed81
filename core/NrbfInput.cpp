/*
 * Walks a byte span from front to back and turns it into bytes, ints, bools and strings. All reads
 * go through Take, which checks the count against what is left and then moves offset_, the only
 * state that changes. A failed check ends in Fail, which throws, so callers get no partial value.
 */
#include "core/NrbfInput.h"

#include "core/SaveDataError.h"

namespace {

// The length of the UTF-8 sequence starting at `at`, or 0 if it is not one:
// no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t Utf8SequenceLength(std::span<const std::uint8_t> text, std::size_t at) {
    const std::uint8_t lead = text[at];
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0, second bytes below 0xA0 would encode values under U+0800, which fit in two
        // bytes. After 0xED, 0xA0 and up would give the surrogates from U+D800.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (text[at + 1] < low || text[at + 1] > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((text[at + i] & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

void NrbfInput::Fail(const std::string& message) const {
    throw SaveDataError(message + " (at byte " + std::to_string(offset_) + ")");
}

// offset_ moves only after the check, so it cannot pass the end and remaining() cannot wrap. The
// span returned points into the caller's buffer.
std::span<const std::uint8_t> NrbfInput::Take(std::size_t count, std::string_view what) {
    if (count > remaining()) {
        Fail("the message ends inside " + std::string(what) + ": " + std::to_string(count) +
             " bytes needed, " + std::to_string(remaining()) + " left");
    }
    const auto taken = bytes_.subspan(offset_, count);
    offset_ += count;
    return taken;
}

std::uint8_t NrbfInput::Byte(std::string_view what) {
    return Take(1, what)[0];
}

std::int32_t NrbfInput::Int(std::string_view what) {
    const auto b = Take(4, what);
    return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                     std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
}

bool NrbfInput::Bool(std::string_view what) {
    const std::uint8_t value = Byte(what);
    if (value > 1) {
        Fail(std::string(what) + " is " + std::to_string(value) + ", not a bool (0 or 1)");
    }
    return value == 1;
}

std::uint32_t NrbfInput::StringLength(std::string_view what) {
    std::uint32_t length = 0;
    // At most five bytes; the fifth may only add the top bits of a positive int.
    for (int shift = 0;; shift += 7) {
        const std::uint8_t part = Byte(what);
        // This also catches a set continuation bit, so the loop ends within five bytes. For
        // example, 0xAC 0x02 gives 0x2C + (2 << 7) = 300.
        if (shift == 28 && part > 0x07)
            Fail("the length of " + std::string(what) + " is too large");
        length |= std::uint32_t{part & 0x7Fu} << shift;
        if (!(part & 0x80)) return length;
    }
}

std::string NrbfInput::String(std::string_view what) {
    const std::uint32_t length = StringLength(what);
    const auto text = Take(length, what);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t sequence = Utf8SequenceLength(text, at);
        if (sequence == 0) {
            Fail(std::string(what) + " is not UTF-8 text (byte " + std::to_string(at) +
                 " of the text)");
        }
        at += sequence;
    }
    return std::string(text.begin(), text.end());
}

void NrbfInput::Require(std::size_t count, std::size_t bytesEach, std::string_view what) const {
    // Dividing avoids the overflow that count * bytesEach could have; bytesEach must not be 0.
    // With 10 bytes left and 4 bytes each, 2 entries pass and 3 fail.
    if (count > remaining() / bytesEach) {
        Fail(std::string(what) + " claims " + std::to_string(count) + " entries, but only " +
             std::to_string(remaining()) + " bytes are left");
    }
}
