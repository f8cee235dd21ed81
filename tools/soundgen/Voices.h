#pragma once
// The instruments every sound is played on: struck and blown tones, bells,
// coins, and shaped noise. Each returns a mono wave of the note alone.

#include <cstdint>

#include "Wave.h"

namespace soundgen {

class Voices {
  public:
    // A wooden bar: bright attack, quick warm decay.
    static Wave marimba(double frequency, double seconds);
    // A soft blown tone with a little vibrato and breath.
    static Wave flute(double frequency, double seconds, std::uint32_t seed);
    // A small metal bell: inharmonic partials ringing out.
    static Wave bell(double frequency, double seconds);
    // A glass wind chime: very high, long, shimmering.
    static Wave windChime(double frequency, double seconds);
    // A coin: two bright clinks.
    static Wave coin(double frequency, double seconds);
    // A sine whose pitch glides from one frequency to another.
    static Wave glide(double from, double to, double seconds, double decay);
    // Noise through a band-pass filter, with an attack and decay.
    static Wave noise(double seconds, double centre, double q, double attack, double decay,
                      std::uint32_t seed);
    // A soft sine bass note.
    static Wave bass(double frequency, double seconds);

    // The frequency of a MIDI note number (69 = A4 = 440 Hz).
    static double note(int midi);
};

}  // namespace soundgen
