/*
 * Turns an effect's name into a finished mono wave. Each name maps to a recipe that combines the
 * sounds of Voices, either directly or through the helpers that string notes together or stack
 * waves at given start times. EffectBank::make runs the recipe and then applies the same levelling
 * and edge fade to every effect, so recipes need only care about the balance of their own parts.
 * The list of names comes from the game's sound table, while the recipes are keyed separately, so
 * the two must agree in spelling.
 */
#include "EffectBank.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "Voices.h"
#include "core/SoundData.h"

namespace soundgen {

namespace {

using V = Voices;

// Notes, as MIDI numbers, played one after another every `step` seconds.
Wave arpeggio(std::initializer_list<int> notes, double step, double ring,
              Wave (*voice)(double, double)) {
    // One step per note plus the ring leaves room for the last note. Two notes with step 0.06 and
    // ring 0.25 give 0.37 s: the second starts at 0.06 and ends at 0.31.
    Wave out(step * notes.size() + ring, 1);
    double t = 0;
    for (int n : notes) {
        out.mix(voice(V::note(n), ring), t, 1.0);
        t += step;
    }
    return out;
}

// The caller picks the total length, which is not derived from the parts; each pair holds a wave
// and its start in seconds.
Wave layered(double seconds, std::initializer_list<std::pair<Wave, double>> parts) {
    Wave out(seconds, 1);
    for (const auto& [wave, start] : parts) out.mix(wave, start, 1.0);
    return out;
}

Wave drumRoll() {
    Wave out(1.3, 1);
    // Strokes come faster and louder, then one firm hit.
    double t = 0;
    // The gap shrinks from 0.055 s at the start to about 0.035 s near t = 1, while the gain climbs
    // from 0.25 towards 0.85. The gap stays positive throughout, so the loop ends. The changing
    // seed gives each stroke different noise, which avoids a mechanical repeat.
    for (int i = 0; t < 1.0; ++i) {
        double gain = 0.25 + 0.6 * t;
        out.mix(V::noise(0.06, 1800, 0.8, 0.001, 0.02, 100 + i), t, gain);
        out.mix(V::glide(180, 150, 0.06, 0.03), t, gain * 0.5);
        t += 0.055 - 0.02 * t;
    }
    // The closing hit starts at 1.0 and lasts 0.3 s, filling the 1.3 s wave exactly.
    out.mix(V::noise(0.3, 1200, 0.7, 0.001, 0.09, 7), 1.0, 1.0);
    out.mix(V::glide(120, 80, 0.3, 0.12), 1.0, 1.0);
    return out;
}

Wave meow() {
    Wave out(0.5, 1);
    out.mix(V::glide(700, 1100, 0.18, 0.5), 0, 0.7);
    // Starts 10 ms before the rising part ends, at the pitch that part reaches, so the two faded
    // edges overlap and the cry sounds like one.
    out.mix(V::glide(1100, 600, 0.3, 0.2), 0.17, 0.8);
    return out;
}

Wave phoneRing() {
    Wave out(1.1, 1);
    // Two alternating pitches every 35 ms make the trill. The last strike starts at 0.455 and ends
    // at 0.575, leaving a short gap before the second burst at 0.6.
    for (int i = 0; i < 14; ++i) {
        out.mix(V::bell(i % 2 ? 1320 : 1480, 0.12), i * 0.035, 0.5);
    }
    for (int i = 0; i < 14; ++i) {
        out.mix(V::bell(i % 2 ? 1320 : 1480, 0.12), 0.6 + i * 0.035, 0.5);
    }
    return out;
}

Wave clockMagic() {
    Wave out(1.4, 1);
    for (int i = 0; i < 4; ++i) out.mix(V::noise(0.04, 3000, 3, 0.001, 0.01, 40 + i), i * 0.2, 0.8);
    // The chimes enter between the third tick at 0.4 and the fourth at 0.6, so magic and clock
    // overlap.
    out.mix(arpeggio({84, 88, 91, 96, 100}, 0.09, 0.8, V::windChime), 0.45, 0.5);
    return out;
}

// The map is built on the first call and then reused. It stores functions, not waves, so looking
// up one effect does not synthesize the others. Keys are matched exactly, including case and
// unusual spellings; changing one here alone makes its lookup fail.
const std::map<std::string, std::function<Wave()>>& recipes() {
    static const std::map<std::string, std::function<Wave()>> kRecipes = {
        {"BUTTON_OK",
         [] {
             return arpeggio({76, 81}, 0.06, 0.25, V::marimba);
         }},
        {"BUTTON_CANSEL",
         [] {
             // Falls from the same first note from which BUTTON_OK rises, so the two answers are
             // easy to tell apart.
             return arpeggio({76, 69}, 0.06, 0.25, V::marimba);
         }},
        {"PAGE", [] { return V::noise(0.3, 2500, 0.6, 0.08, 0.08, 1); }},
        {"GAKI_TAP", [] { return V::glide(900, 500, 0.15, 0.06); }},
        {"GAKI_VOICE",
         [] {
             return layered(
                 0.35, {{V::glide(500, 900, 0.12, 0.2), 0}, {V::glide(900, 700, 0.2, 0.1), 0.12}});
         }},
        {"GAKI_BAD",
         [] {
             return layered(
                 0.5, {{V::glide(300, 200, 0.2, 0.2), 0}, {V::glide(250, 150, 0.3, 0.2), 0.18}});
         }},
        {"CLEEN",
         [] {
             return arpeggio({88, 91, 95, 100}, 0.05, 0.5, V::windChime);
         }},
        {"NOTICE",
         [] {
             return arpeggio({79, 76}, 0.22, 0.8, V::bell);
         }},
        {"PAGE_ZUKAN",
         [] {
             return layered(0.5, {{V::noise(0.25, 3000, 0.7, 0.06, 0.07, 2), 0},
                                  {V::marimba(V::note(84), 0.3), 0.15}});
         }},
        {"OPEN_LETTER",
         [] {
             return layered(0.9, {{V::noise(0.35, 2000, 0.5, 0.1, 0.1, 3), 0},
                                  {arpeggio({79, 84, 88}, 0.1, 0.5, V::bell), 0.25}});
         }},
        {"GATYA_TAP", [] { return V::noise(0.05, 1500, 4, 0.001, 0.01, 4); }},
        {"GATYA_COIN", [] { return V::coin(2400, 0.45); }},
        {"GATYA_DROP",
         [] {
             return layered(
                 0.5, {{V::glide(200, 90, 0.2, 0.07), 0}, {V::glide(180, 100, 0.15, 0.05), 0.16}});
         }},
        {"GATYA_GET",
         [] {
             return arpeggio({72, 76, 79, 84}, 0.09, 0.6, V::marimba);
         }},
        {"GATYA_NEW",
         [] {
             return layered(1.2, {{arpeggio({79, 84, 88, 91}, 0.08, 0.7, V::bell), 0},
                                  {arpeggio({96, 100, 103}, 0.06, 0.6, V::windChime), 0.3}});
         }},
        {"MONEY",
         [] {
             return layered(0.45, {{V::coin(2640, 0.3), 0}, {V::coin(3520, 0.3), 0.08}});
         }},
        {"TELEPHON", phoneRing},
        {"CAT_TAP", [] { return V::noise(0.08, 900, 1.5, 0.002, 0.02, 5); }},
        {"CAT_VOICE", meow},
        {"RAINBOW_GET",
         [] {
             return arpeggio({72, 76, 79, 83, 86, 91}, 0.07, 0.6, V::windChime);
         }},
        {"RAINBOW_USE",
         [] {
             // The notes of RAINBOW_GET in reverse order, with the same timing and voice; change
             // both together to keep them a pair.
             return arpeggio({91, 86, 83, 79, 76, 72}, 0.07, 0.6, V::windChime);
         }},
        {"GACHAx11_WHITEOUT",
         [] {
             // The noise takes 0.9 s to swell to its peak, and the bells start at that moment.
             // Their 0.02 s step is so short that the four notes are heard almost as one chord.
             return layered(1.6, {{V::noise(1.2, 1500, 0.4, 0.9, 0.3, 6), 0},
                                  {arpeggio({72, 79, 84, 88}, 0.02, 1.0, V::bell), 0.9}});
         }},
        {"INFOMATION",
         [] {
             return arpeggio({84, 88}, 0.12, 0.6, V::bell);
         }},
        {"REWARD",
         [] {
             return layered(0.7, {{V::noise(0.2, 3500, 0.8, 0.02, 0.05, 8), 0},
                                  {V::bell(V::note(88), 0.5), 0.12}});
         }},
        {"BUY",
         [] {
             return layered(0.8, {{V::coin(2200, 0.3), 0},
                                  {V::coin(2900, 0.3), 0.1},
                                  {V::bell(V::note(91), 0.5), 0.22}});
         }},
        {"TALK", [] { return V::glide(1200, 1100, 0.05, 0.03); }},
        {"VAMEL",
         [] {
             return arpeggio({72, 79, 76, 84}, 0.18, 0.9, V::marimba);
         }},
        {"GRATS",
         [] {
             Wave out(2.0, 1);
             out.mix(arpeggio({72, 76, 79, 84}, 0.1, 0.5, V::marimba), 0, 0.8);
             // All four bells start together at 0.45, after the last arpeggio note has begun at
             // 0.3. The lower gain of 0.35 allows for four waves adding up.
             for (int n : {72, 76, 79, 84}) out.mix(V::bell(V::note(n), 1.4), 0.45, 0.35);
             return out;
         }},
        {"KUJI", drumRoll},
        {"GET_GRATS",
         [] {
             return arpeggio({79, 84, 88, 91}, 0.07, 0.6, V::marimba);
         }},
        {"MAGICAL_CLOCK", clockMagic},
        {"BELL",
         [] {
             Wave out(1.8, 1);
             // These pitches are given in Hz, not as MIDI numbers; they are close to notes 96 and
             // 100.
             out.mix(V::windChime(2093, 1.6), 0, 0.8);
             out.mix(V::windChime(2637, 1.2), 0.35, 0.5);
             return out;
         }},
    };
    return kRecipes;
}

}  // namespace

const std::vector<std::string>& EffectBank::names() {
    // The game's own sound table, so a clip can never be named otherwise.
    static const std::vector<std::string> kNames(SoundData::kSENames.begin(),
                                                 SoundData::kSENames.end());
    // The list is copied once and keeps the table's order, so positions in it remain usable as
    // effect numbers.
    return kNames;
}

Wave EffectBank::make(const std::string& name) {
    auto found = recipes().find(name);
    if (found == recipes().end()) throw std::invalid_argument("no sound effect named " + name);
    Wave wave = found->second();
    // The level is set before the fade, so the fade's quiet edges are the last change made to the
    // wave.
    wave.normalize(0.6);
    wave.fadeEdges(0.003);
    return wave;
}

}  // namespace soundgen
