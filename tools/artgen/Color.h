#pragma once
// An RGBA colour with the few operations the painters mix their palettes with.

#include <string>

namespace artgen {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    // "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument otherwise.
    static Color hex(const std::string& text);

    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // t = 0 keeps this colour, t = 1 gives `other`.
    Color mix(const Color& other, double t) const;
    Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
    Color darker(double t) const { return mix({0, 0, 0, a}, t); }
    // "#RRGGBBAA", for recipes.
    std::string text() const;
};

}  // namespace artgen
