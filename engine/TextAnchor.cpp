/*
 * Treats the nine anchors as a grid of three rows and three columns numbered row by row, so the
 * remainder by 3 gives the column and the quotient the row. LowerCenter is 7: column 1, row 2,
 * hence 0.5 and 1.
 */
#include "engine/TextAnchor.h"

#include <array>

namespace engine {
namespace {

// Must keep the order of the enum, because a name's index is cast straight to TextAnchor.
constexpr std::array<std::string_view, 9> kNames = {
    "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight",
};

}  // namespace

float HorizontalFraction(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}

float VerticalFraction(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

std::optional<TextAnchor> TextAnchorFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<TextAnchor>(i);
    }
    return std::nullopt;
}

}  // namespace engine
