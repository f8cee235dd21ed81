/*
 * Folds strings, numbers and files into one running 64-bit state. Each add returns the object, so
 * calls chain, and their order affects the digest.
 */
#include "ContentHash.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace assetkit {

ContentHash& ContentHash::add(std::string_view bytes) {
    for (unsigned char c : bytes) {
        state_ ^= c;
        state_ *= 0x100000001b3ULL;
    }
    // The length closes the field, so ("ab", "c") and ("a", "bc") differ.
    state_ ^= bytes.size();
    state_ *= 0x100000001b3ULL;
    return *this;
}

ContentHash& ContentHash::add(std::int64_t number) {
    // Hashed as decimal text, so add(12) and add("12") have the same effect.
    return add(std::to_string(number));
}

ContentHash& ContentHash::addFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return add("<missing " + file.string() + ">");
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // A short last read fails the stream, but gcount() still tells how much arrived. Each
        // chunk closes as its own field, so another buffer size can change the digest of an
        // unchanged file.
        add(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
    }
    return *this;
}

std::string ContentHash::hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(state_));
    return text;
}

}  // namespace assetkit
