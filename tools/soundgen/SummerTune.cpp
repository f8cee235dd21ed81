/*
 * Writes a whole tune into one stereo wave from two tables, one of chords and one of melody notes,
 * both indexed by bar. Three layers are added in turn, and each works out its own start times from
 * the bar and beat lengths. Since they only add to the wave, their order is free, but the level
 * must be set after the last of them.
 */
#include "SummerTune.h"

#include <array>
#include <vector>

#include "Voices.h"

namespace soundgen {

namespace {

// A beat is about 0.667 s and a bar about 2.667 s, so 24 bars make 64 s.
constexpr double kBeat = 60.0 / 90.0;
constexpr int kBars = 24;
constexpr double kBar = 4 * kBeat;

// Chord per bar, as its three notes (MIDI, around middle C).
using Chord = std::array<int, 3>;
constexpr Chord C{60, 64, 67}, Am{57, 60, 64}, F{53, 57, 60}, G{55, 59, 62}, Em{52, 55, 59},
    Dm{50, 53, 57};
// Must hold one chord per bar. Each chord lists its root first, which the bass line relies on.
const Chord kChords[kBars] = {C, Am, F, G, C, Am, Dm, G, F, G,  Em, Am,
                              F, G,  C, C, C, Am, F,  G, C, Em, F,  G};

// The beats of a bar should add up to 4: the melody restarts its clock at every bar, so a longer
// bar would run into the next one.
struct Note {
    int midi;  // 0 is a rest
    double beats;
};

// The melody, bar by bar: a phrase, its answer, and the first phrase again.
const std::vector<std::vector<Note>> kMelody = {
    {{76, 1}, {79, 1}, {81, 1}, {79, 1}},
    {{76, 1.5}, {74, 0.5}, {72, 2}},
    {{72, 1}, {74, 1}, {77, 1}, {76, 1}},
    {{74, 3}, {0, 1}},
    {{76, 1}, {79, 1}, {84, 1}, {83, 1}},
    {{81, 1.5}, {79, 0.5}, {76, 2}},
    {{77, 1}, {76, 1}, {74, 1}, {69, 1}},
    {{71, 1}, {74, 1}, {79, 2}},
    {{81, 2}, {79, 1}, {77, 1}},
    {{79, 1.5}, {77, 0.5}, {76, 1}, {74, 1}},
    {{76, 1}, {79, 1}, {83, 2}},
    {{81, 3}, {0, 1}},
    {{84, 1}, {81, 1}, {77, 1}, {81, 1}},
    {{83, 1}, {81, 1}, {79, 1}, {74, 1}},
    {{76, 2}, {79, 2}},
    {{72, 3}, {0, 1}},
    {{76, 1}, {79, 1}, {81, 1}, {79, 1}},
    {{76, 1.5}, {74, 0.5}, {72, 2}},
    {{72, 1}, {74, 1}, {77, 1}, {76, 1}},
    {{74, 3}, {0, 1}},
    {{76, 1}, {79, 1}, {84, 1}, {83, 1}},
    {{79, 2}, {76, 2}},
    {{77, 1}, {76, 1}, {74, 1}, {72, 1}},
    {{74, 2}, {71, 1}, {74, 1}},
};

void addMelody(Wave& tune) {
    std::uint32_t seed = 1;
    for (int bar = 0; bar < kBars; ++bar) {
        double t = bar * kBar;
        for (const Note& n : kMelody[bar]) {
            // A rest plays nothing but still moves the time on. Notes are held for 92% of their
            // length, so a one-beat note is held about 0.61 s, and the flute's 0.15 s tail then
            // carries it over into the next.
            if (n.midi)
                tune.mix(Voices::flute(Voices::note(n.midi), n.beats * kBeat * 0.92, seed++), t,
                         0.33, 0.15, true);
            t += n.beats * kBeat;
        }
    }
}

void addChords(Wave& tune) {
    const int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar];
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Chords sound an octave above the table, and the seventh eighth a further octave up:
            // in a C bar it is 67 + 24 = 91.
            int note = chord[pattern[eighth]] + 12 + (eighth == 6 ? 12 : 0);
            double gain = eighth % 2 ? 0.14 : 0.2;
            tune.mix(Voices::marimba(Voices::note(note), 0.6), bar * kBar + eighth * kBeat / 2,
                     gain, -0.35, true);
        }
        for (int beat : {0, 2}) {
            // Two octaves below the chord's root, or one when that root is under 55. C (60)
            // becomes 36, G (55) becomes 31 and F (53) becomes 41, so the bass stays within a
            // narrow range.
            int root = chord[0] - 24 + (chord[0] < 55 ? 12 : 0);
            tune.mix(Voices::bass(Voices::note(root), kBeat * 1.8), bar * kBar + beat * kBeat, 0.4,
                     0, true);
        }
    }
}

void addShaker(Wave& tune) {
    std::uint32_t seed = 500;
    for (int eighth = 0; eighth < kBars * 8; ++eighth) {
        // The offbeats are twice as loud as the beats, which gives the shaker its lilt.
        double gain = eighth % 2 ? 0.05 : 0.025;
        tune.mix(Voices::noise(0.06, 7500, 1.5, 0.005, 0.02, seed++), eighth * kBeat / 2, gain, 0.4,
                 true);
    }
    // A wind chime at the start of each phrase.
    for (int bar : {0, 8, 16}) {
        tune.mix(Voices::windChime(Voices::note(96), 2.5), bar * kBar, 0.05, -0.6, true);
    }
}

}  // namespace

Wave SummerTune::make() {
    Wave tune(kBars * kBar, 2);
    addChords(tune);
    addMelody(tune);
    addShaker(tune);
    tune.normalize(0.7);
    return tune;
}

}  // namespace soundgen
