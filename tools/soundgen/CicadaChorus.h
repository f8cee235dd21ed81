#pragma once
// ENV: the summer's cicadas, a 24-second stereo loop. A few singers at
// their own pitches and places swell in and out; the end is cross-faded
// into the start so the loop has no seam.

#include "Wave.h"

namespace soundgen {

class CicadaChorus {
  public:
    static Wave make();
};

}  // namespace soundgen
