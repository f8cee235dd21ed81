/*
 * Computes filter coefficients from a frequency and q, then runs samples through them one at a
 * time. The factories divide everything by a0, so process needs no division. Each Biquad remembers
 * its last two inputs and outputs, so every separate signal needs its own instance.
 */
#include "Biquad.h"

#include <cmath>

#include "Wave.h"

namespace soundgen {

namespace {

struct Terms {
    double cosw, alpha;
};

Terms terms(double frequency, double q) {
    double w = 2 * M_PI * frequency / Wave::kRate;
    return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

Biquad Biquad::lowPass(double frequency, double q) {
    auto [c, a] = terms(frequency, q);
    double a0 = 1 + a;
    return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - a) / a0};
}

Biquad Biquad::highPass(double frequency, double q) {
    auto [c, a] = terms(frequency, q);
    double a0 = 1 + a;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - a) / a0};
}

Biquad Biquad::bandPass(double frequency, double q) {
    auto [c, a] = terms(frequency, q);
    double a0 = 1 + a;
    return {a / a0, 0, -a / a0, -2 * c / a0, (1 - a) / a0};
}

// The older samples must move before the newer ones overwrite them. History keeps y in double;
// just the returned value is narrowed to float.
float Biquad::process(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

}  // namespace soundgen
