#pragma once
// The buffer a serialized message is written into. It grows the way the
// stored values expect: to the largest of the needed length, 256 bytes and
// twice its size, whenever a piece would pass its end. The whole buffer, zero
// bytes after the message included, is what gets stored, so the growth steps
// are part of the save format.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class GrowthBuffer {
  public:
    // Appends one piece: the unit in which growth is decided.
    void Append(std::span<const std::uint8_t> piece);
    void Append(std::uint8_t byte) { Append(std::span<const std::uint8_t>(&byte, 1)); }

    std::size_t length() const { return length_; }
    // The whole buffer: the message and the zero bytes after it.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> Release() { return std::move(bytes_); }

  private:
    static constexpr std::size_t kMinimumSize = 256;

    std::vector<std::uint8_t> bytes_;
    std::size_t length_ = 0;
};
