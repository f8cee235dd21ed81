#pragma once
// Reads the fields of a serialized message with every bound checked. Any read
// past the end, or a string that is not UTF-8, throws SaveDataError naming
// what was being read and where.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class NrbfInput {
  public:
    explicit NrbfInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t Byte(std::string_view what);
    std::int32_t Int(std::string_view what);
    // One byte that must be 0 or 1.
    bool Bool(std::string_view what);
    // A byte count (seven bits at a time) followed by that many UTF-8 bytes.
    std::string String(std::string_view what);

    // Fails unless `count` items of at least `bytesEach` bytes can still follow.
    void Require(std::size_t count, std::size_t bytesEach, std::string_view what) const;

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }

    [[noreturn]] void Fail(const std::string& message) const;

  private:
    std::span<const std::uint8_t> Take(std::size_t count, std::string_view what);
    std::uint32_t StringLength(std::string_view what);

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};
