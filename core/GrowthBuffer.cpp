/*
 * Appends pieces to a zero-filled buffer, enlarging it before the copy.
 */
#include "core/GrowthBuffer.h"

#include <algorithm>
#include <cstring>

void GrowthBuffer::Append(std::span<const std::uint8_t> piece) {
    const std::size_t needed = length_ + piece.size();
    if (needed > bytes_.size()) {
        // A first piece of 300 bytes makes it 300; one byte more makes it 600.
        bytes_.resize(std::max({needed, kMinimumSize, bytes_.size() * 2}));
    }
    if (!piece.empty()) std::memcpy(bytes_.data() + length_, piece.data(), piece.size());
    length_ = needed;
}
