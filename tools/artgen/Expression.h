#pragma once
// The faces a character can make: the neutral one and the ten expressions
// of the story player, each with the suffix its portrait's name carries.

#include <array>
#include <string>

namespace artgen {

enum class Expression {
    Neutral,
    Angry,
    Fury,
    Smile,
    Doubt,
    Sad,
    Sing,
    Shy,
    Confuse,
    BigSurprise,
    Surprise,
};

struct ExpressionName {
    Expression expression;
    const char* suffix;  // "" for the neutral portrait
};

inline constexpr std::array<ExpressionName, 11> kExpressions = {{
    {Expression::Neutral, ""},
    {Expression::Angry, "angry"},
    {Expression::Fury, "fury"},
    {Expression::Smile, "smile"},
    {Expression::Doubt, "doubt"},
    {Expression::Sad, "sad"},
    {Expression::Sing, "sing"},
    {Expression::Shy, "shy"},
    {Expression::Confuse, "confuse"},
    {Expression::BigSurprise, "big_surprise"},
    {Expression::Surprise, "surprise"},
}};

}  // namespace artgen
