/*
 * Builds a stereo loop by adding several singers, each made of filtered noise, into one buffer
 * longer than the loop. The surplus at the end is then blended into the opening, and the level is
 * set last, once all voices and the blend are in place.
 */
#include "CicadaChorus.h"

#include <cmath>
#include <random>

#include "Biquad.h"

namespace soundgen {

namespace {

constexpr double kLoop = 24.0;
constexpr double kOverlap = 2.0;

struct Singer {
    double pitch;   // centre of the buzz, Hz
    double pulse;   // buzz pulses per second
    double phrase;  // phrases per loop (a whole number, so the loop repeats)
    double depth;   // how much the phrases rise and fall, 0..1
    double pan;
    double gain;
    std::uint32_t seed;
};

// Adds to what the chorus already holds, so singers can run in any order. Pan -1 gives angle 0
// (left only), 0 gives about 0.707 on both sides, and 1 gives right only, which keeps the power
// even across the field.
void sing(Wave& chorus, const Singer& s) {
    std::mt19937 random(s.seed);
    std::uniform_real_distribution<float> white(-1, 1);
    Biquad band = Biquad::bandPass(s.pitch, 7);
    Biquad body = Biquad::bandPass(s.pitch * 0.7, 4);
    double angle = (s.pan + 1) * M_PI / 4;
    for (std::size_t i = 0; i < chorus.frames(); ++i) {
        double t = static_cast<double>(i) / Wave::kRate;
        // Runs from 0.1 to 1; squaring it below deepens the dips to 0.01, which sharpens the
        // pulses.
        double buzz = 0.55 + 0.45 * std::sin(2 * M_PI * s.pulse * t);
        double swell = 1 - s.depth * (0.5 + 0.5 * std::cos(2 * M_PI * s.phrase * t / kLoop));
        float x = white(random);
        double v = (band.process(x) + 0.5 * body.process(x)) * buzz * buzz * swell * s.gain;
        chorus.at(i, 0) += static_cast<float>(v * std::cos(angle));
        chorus.at(i, 1) += static_cast<float>(v * std::sin(angle));
    }
}

}  // namespace

Wave CicadaChorus::make() {
    Wave raw(kLoop + kOverlap, 2);
    const Singer singers[] = {
        {4600, 72, 3, 0.35, -0.6, 1.0, 11},  {5400, 85, 4, 0.5, 0.5, 0.8, 12},
        {3800, 6.5, 8, 0.8, 0.1, 0.9, 13},   {6200, 95, 2, 0.3, -0.2, 0.5, 14},
        {4200, 5.2, 6, 0.85, 0.75, 0.6, 15},
    };
    for (const Singer& s : singers) sing(raw, s);
    // The tail after the loop's length fades into the beginning.
    Wave loop(kLoop, 2);
    std::size_t n = loop.frames(), overlap = raw.frames() - n;
    for (std::size_t i = 0; i < n; ++i) {
        for (int c = 0; c < 2; ++c) loop.at(i, c) = raw.at(i, c);
    }
    // At i = 0 the output is purely raw frame n, the natural successor of raw frame n - 1 that
    // ends the loop. By the end of the overlap k nears 1 and the opening's own sound has taken
    // over, so neither end of the blend jumps.
    for (std::size_t i = 0; i < overlap; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(overlap);
        for (int c = 0; c < 2; ++c) {
            loop.at(i, c) = raw.at(i, c) * k + raw.at(n + i, c) * (1 - k);
        }
    }
    loop.normalize(0.4);
    return loop;
}

}  // namespace soundgen
