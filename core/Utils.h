#pragma once
// Small operations shared by the screens: filling the placeholders "[p1]",
// "[p2]", ... of localized texts, the minimum search, and showing, hiding and
// destroying objects that may be missing.

#include <charconv>
#include <concepts>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/DataError.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

class Utils {
  public:
    // For k = 1, 2, ... every "[pk]" of the text becomes the k-th value. Each
    // step works on the result of the one before, so a value holding "[p2]"
    // is itself filled by the second value.
    static std::string ReplaceString(std::string text, const std::vector<std::string>& values);

    template <class... Values>
    static std::string ReplaceString(std::string text, const Values&... values) {
        return ReplaceString(std::move(text), std::vector<std::string>{ToText(values)...});
    }

    // Numbers in picture and text names have at least two digits: "07", "12".
    static std::string TwoDigits(int n) {
        return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
    }
    static std::string Numbered(std::string_view prefix, int n) {
        return std::string(prefix) + TwoDigits(n);
    }

    // The text form of a value as the texts show it (bools as True / False).
    static std::string ToText(std::string_view s) { return std::string(s); }
    static std::string ToText(const char* s) { return s; }
    static std::string ToText(const std::string& s) { return s; }
    static std::string ToText(bool b) { return b ? "True" : "False"; }
    template <std::integral I>
    static std::string ToText(I value) {
        return std::to_string(value);
    }
    template <std::floating_point F>
    static std::string ToText(F value) {
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return ec == std::errc() ? std::string(buffer, end) : std::string();
    }

    // The first element whose selector value is the smallest of the sequence.
    // An empty sequence is a DataError.
    template <std::ranges::forward_range Range, class Selector>
    static std::ranges::range_value_t<Range> FindMin(const Range& sequence, Selector selector) {
        auto it = std::ranges::begin(sequence);
        auto end = std::ranges::end(sequence);
        if (it == end) throw DataError("FindMin: the sequence is empty");
        auto best = it;
        auto bestValue = selector(*it);
        for (++it; it != end; ++it) {
            auto value = selector(*it);
            if (value < bestValue) {
                best = it;
                bestValue = value;
            }
        }
        return *best;
    }

    // Shows or hides the object only if its own switch differs; null is ignored.
    static void SetActiveOnce(engine::GameObject* object, bool active);
    // Destroy at the end of the frame, or at once; null is ignored.
    static void SafeDestroy(engine::Object* object);
    static void SafeDestroyImmediate(engine::Object* object);
};
