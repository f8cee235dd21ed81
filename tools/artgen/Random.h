#pragma once
// A small seeded generator (splitmix64): the same seed lays out the same
// clouds and trees on every machine and every build.

#include <cstdint>

namespace artgen {

class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [from, to).
    double range(double from, double to) {
        return from + (to - from) * static_cast<double>(next() >> 11) / 9007199254740992.0;
    }

  private:
    std::uint64_t state_;
};

}  // namespace artgen
