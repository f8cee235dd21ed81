#pragma once
// BGM1: a gentle summer tune, 24 bars at 90 beats a minute (64 s), a
// flute-like melody over marimba chords, a soft bass and a shaker. Notes
// that ring past the end come back in at the start, so it loops seamlessly.

#include "Wave.h"

namespace soundgen {

class SummerTune {
  public:
    static Wave make();
};

}  // namespace soundgen
