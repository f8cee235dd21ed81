#pragma once
// The little UTF-8 handling the generators need: code points of a string,
// for emoji cells and for the contact sheet's name labels.

#include <string>
#include <vector>

namespace artgen::utf8 {

// Code points of a UTF-8 string; malformed bytes become U+FFFD.
std::vector<char32_t> decode(const std::string& text);

// The first code point that draws something: variation selectors and
// joiners are skipped. 0 for an empty string.
char32_t firstVisible(const std::string& text);

}  // namespace artgen::utf8
