/*
 * Synthesizes single mono sounds sample by sample, from sums of sines or from filtered noise. Time
 * is taken from the frame index and the sample rate, and nearly every voice is shaped by the same
 * attack and decay curve. Noise comes from a generator seeded by the caller, so a repeated seed
 * repeats the sound and a new one varies it. Nothing is shared between calls, and callers place
 * and balance the results.
 */
#include "Voices.h"

#include <cmath>
#include <random>

#include "Biquad.h"

namespace soundgen {

namespace {

// Rises in a straight line to 1 at `attack`, then falls exponentially; `decay` is the time to drop
// to about 37%. With 0.002 and 0.1, the value at t = 0.102 is 0.37. An attack of 0 skips the
// division for t >= 0.
double attackDecay(double t, double attack, double decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

}  // namespace

// Note 69 is 440 Hz and every 12 steps double it, so 81 gives 880. The tune's rest value 0 has no
// special meaning here and must be filtered out before the call.
double Voices::note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Wave Voices::marimba(double f, double seconds) {
    Wave wave(seconds, 1);
    for (std::size_t i = 0; i < wave.frames(); ++i) {
        double t = static_cast<double>(i) / Wave::kRate;
        double body = std::sin(2 * M_PI * f * t) * attackDecay(t, 0.003, 0.35);
        // The upper partials are not whole multiples of f, which gives a struck, wooden sound.
        // They die within a fraction of the body's decay, so they colour only the start of the
        // note.
        double overtone = 0.25 * std::sin(2 * M_PI * f * 3.93 * t) * attackDecay(t, 0.002, 0.05);
        double knock = 0.1 * std::sin(2 * M_PI * f * 9.2 * t) * attackDecay(t, 0.001, 0.012);
        wave.at(i, 0) = static_cast<float>(body + overtone + knock);
    }
    // The body decays slowly: a 0.25 s note is still at about half its level when the wave stops.
    // Without the fade that cut would click.
    wave.fadeEdges(0.002);
    return wave;
}

Wave Voices::flute(double f, double seconds, std::uint32_t seed) {
    // The result is 0.15 s longer than asked, to hold the release. With a 0.05 s decay the tone is
    // down to about 5% where the wave ends.
    Wave wave(seconds + 0.15, 1);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> white(-1, 1);
    Biquad breath = Biquad::bandPass(f * 2, 2);
    for (std::size_t i = 0; i < wave.frames(); ++i) {
        double t = static_cast<double>(i) / Wave::kRate;
        double envelope =
            std::min(1.0, t / 0.06) * (t < seconds ? 1.0 : std::exp(-(t - seconds) / 0.05));
        double vibrato = 1 + 0.004 * std::sin(2 * M_PI * 5.2 * t) * std::min(1.0, t / 0.3);
        double phase = 2 * M_PI * f * vibrato * t;
        double tone = std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
        wave.at(i, 0) =
            static_cast<float>(envelope * (tone + 0.08 * breath.process(white(random))));
    }
    return wave;
}

Wave Voices::bell(double f, double seconds) {
    // Each row is a frequency ratio, a level and a decay scale. Higher partials are quieter and
    // fade sooner, so the tone mellows as it rings.
    const double partials[][3] = {
        {1, 1, 1.0}, {2.76, 0.5, 0.5}, {5.4, 0.25, 0.25}, {8.93, 0.12, 0.12}};
    Wave wave(seconds, 1);
    for (std::size_t i = 0; i < wave.frames(); ++i) {
        double t = static_cast<double>(i) / Wave::kRate, s = 0;
        for (const auto& p : partials) {
            s += p[1] * std::sin(2 * M_PI * f * p[0] * t) *
                 attackDecay(t, 0.002, seconds * 0.35 * p[2]);
        }
        wave.at(i, 0) = static_cast<float>(s);
    }
    return wave;
}

Wave Voices::windChime(double f, double seconds) {
    Wave wave(seconds, 1);
    for (std::size_t i = 0; i < wave.frames(); ++i) {
        double t = static_cast<double>(i) / Wave::kRate;
        // Wavers between 0.7 and 1.3 six times a second, so peaks can exceed the plain sum of the
        // partials.
        double shimmer = 1 + 0.3 * std::sin(2 * M_PI * 6 * t);
        double s = std::sin(2 * M_PI * f * t) + 0.4 * std::sin(2 * M_PI * f * 2.41 * t) +
                   0.2 * std::sin(2 * M_PI * f * 3.87 * t);
        wave.at(i, 0) = static_cast<float>(s * shimmer * attackDecay(t, 0.001, seconds * 0.3));
    }
    return wave;
}

Wave Voices::coin(double f, double seconds) {
    Wave wave(seconds, 1);
    for (std::size_t i = 0; i < wave.frames(); ++i) {
        double t = static_cast<double>(i) / Wave::kRate;
        // Switches on a second strike after 70 ms, about a fourth higher: 2400 Hz is followed by
        // 3204 Hz. Until then the factor 0 cancels the envelope, which is negative for times
        // before the strike.
        double second = t > 0.07 ? 1 : 0;
        double s =
            std::sin(2 * M_PI * f * t) * attackDecay(t, 0.001, 0.08) +
            0.6 * std::sin(2 * M_PI * f * 2.41 * t) * attackDecay(t, 0.001, 0.05) +
            second * 0.8 * std::sin(2 * M_PI * f * 1.335 * t) * attackDecay(t - 0.07, 0.001, 0.15);
        wave.at(i, 0) = static_cast<float>(s);
    }
    return wave;
}

Wave Voices::glide(double from, double to, double seconds, double decay) {
    Wave wave(seconds, 1);
    double phase = 0;
    for (std::size_t i = 0; i < wave.frames(); ++i) {
        double t = static_cast<double>(i) / Wave::kRate;
        // Moves by equal ratios, as the ear hears pitch: 900 to 500 Hz passes about 671 halfway,
        // not 700. Both ends must be above zero.
        double f = from * std::pow(to / from, t / seconds);
        // Adding up the phase step by step keeps the sine continuous while f changes; computing it
        // as f * t would give the wrong pitch during the slide.
        phase += 2 * M_PI * f / Wave::kRate;
        wave.at(i, 0) = static_cast<float>(std::sin(phase) * attackDecay(t, 0.005, decay));
    }
    wave.fadeEdges(0.004);
    return wave;
}

Wave Voices::noise(double seconds, double centre, double q, double attack, double decay,
                   std::uint32_t seed) {
    Wave wave(seconds, 1);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> white(-1, 1);
    // A higher q narrows the band around `centre`, turning the hiss into something closer to a
    // pitch.
    Biquad filter = Biquad::bandPass(centre, q);
    for (std::size_t i = 0; i < wave.frames(); ++i) {
        double t = static_cast<double>(i) / Wave::kRate;
        wave.at(i, 0) =
            static_cast<float>(filter.process(white(random)) * attackDecay(t, attack, decay));
    }
    wave.fadeEdges(0.003);
    return wave;
}

Wave Voices::bass(double f, double seconds) {
    Wave wave(seconds, 1);
    for (std::size_t i = 0; i < wave.frames(); ++i) {
        double t = static_cast<double>(i) / Wave::kRate;
        double s = std::sin(2 * M_PI * f * t) + 0.2 * std::sin(4 * M_PI * f * t);
        // The decay follows the length, so any note is down to about 14% at its end, and the short
        // fade removes the rest.
        wave.at(i, 0) = static_cast<float>(s * attackDecay(t, 0.01, seconds * 0.5));
    }
    wave.fadeEdges(0.005);
    return wave;
}

}  // namespace soundgen
