/*
 * Keeps one process-wide generator state that each draw advances one step, so the same seed and
 * order of calls repeat the same numbers.
 */
#include "engine/Random.h"

#include <random>

namespace engine {
namespace {

struct RandomState {
    std::uint32_t x, y, z, w;
};

RandomState Seeded(std::uint32_t seed) {
    // The usual way to spread one seed over xorshift128's four words.
    RandomState s;
    s.x = seed;
    // A zero seed gives y = 1, so the four words cannot all be zero, a state xorshift would never
    // leave.
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    return s;
}

RandomState& state() {
    static RandomState s = Seeded(std::random_device{}());
    return s;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    state() = Seeded(seed);
}

std::uint32_t Random::Next() {
    RandomState& s = state();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

int Random::Range(int min, int maxExclusive) {
    // An empty range draws nothing, leaving the stream where it was.
    if (maxExclusive <= min) return min;
    // Widened first because the span may not fit an int: from -2147483648 to 2147483647 it is
    // 4294967295.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float maxInclusive) {
    return min + (maxInclusive - min) * value();
}

float Random::value() {
    // 23 random bits over [0, 1], both ends reachable.
    return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

}  // namespace engine
