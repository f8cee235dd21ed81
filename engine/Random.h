#pragma once
// The engine's random numbers: one shared xorshift128 stream, seeded from
// the system at start and reproducible after InitState(seed).

#include <cstdint>

namespace engine {

class Random {
  public:
    static void InitState(std::uint32_t seed);
    // An integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A float in [min, maxInclusive] (either order of the bounds).
    static float Range(float min, float maxInclusive);
    // A float in [0, 1].
    static float value();

  private:
    static std::uint32_t Next();
};

}  // namespace engine
