#pragma once
// Where content sits inside a rectangle (texts, layout groups).

#include <optional>
#include <string_view>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 = left / upper, 0.5 = centre, 1 = right / lower.
float HorizontalFraction(TextAnchor anchor);
float VerticalFraction(TextAnchor anchor);
// From its name in scene files ("MiddleCenter"); nothing when unknown.
std::optional<TextAnchor> TextAnchorFromName(std::string_view name);

}  // namespace engine
