#pragma once
// Base64 with the standard alphabet and "=" padding, no line breaks: the text
// form of every serialized value in the save.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
  public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Throws SaveDataError naming the first thing that is wrong with the text.
    static std::vector<std::uint8_t> Decode(std::string_view text);
};
