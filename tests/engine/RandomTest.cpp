// Seeded random numbers: reproducible streams and honest bounds.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"

namespace {

using engine::Random;

// Reseeds, then mixes the three kinds of draw, so a change in any of them shows in the comparison.
// The integers stay below 100 and convert to float exactly.
std::vector<float> Draw(std::uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < 20; ++i) {
        values.push_back(static_cast<float>(Random::Range(0, 100)));
        values.push_back(Random::Range(-1.0f, 1.0f));
        values.push_back(Random::value());
    }
    return values;
}

TEST(RandomTest, TheSameSeedGivesTheSameStream) {
    EXPECT_EQ(Draw(42), Draw(42));
    EXPECT_NE(Draw(42), Draw(43));
}

TEST(RandomTest, IntegerRangesExcludeTheirMaximum) {
    struct Case {
        int min, max, low, high;
    };
    const Case cases[] = {
        {0, 1, 0, 0},
        {0, 100, 0, 99},
        {-3, 3, -3, 2},
        {5, 5, 5, 5},   // empty: the minimum
        {3, -3, 3, 3},  // reversed: the minimum
        {-2147483647 - 1, 2147483647, -2147483647 - 1, 2147483646},
    };
    Random::InitState(7);
    for (const Case& c : cases) {
        bool sawLow = false, sawHigh = false;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.low) << c.min << ".." << c.max;
            ASSERT_LE(v, c.high) << c.min << ".." << c.max;
            sawLow |= v == c.low;
            sawHigh |= v == c.high;
        }
        // Only narrow ranges can be expected to reach both ends in 2000 draws; 0 to 99 just
        // qualifies. The widening is needed because the last case spans 4294967294, which
        // overflows an int.
        if (static_cast<long long>(c.high) - c.low < 100) {
            EXPECT_TRUE(sawLow && sawHigh) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomTest, FloatRangesStayWithinTheirBoundsInEitherOrder) {
    Random::InitState(11);
    for (int i = 0; i < 2000; ++i) {
        float a = Random::Range(2.0f, 5.0f);
        EXPECT_GE(a, 2.0f);
        EXPECT_LE(a, 5.0f);
        // Reversed bounds cover the same span here, unlike the integer form, which returns its
        // first argument for them.
        float b = Random::Range(5.0f, 2.0f);
        EXPECT_GE(b, 2.0f);
        EXPECT_LE(b, 5.0f);
        float v = Random::value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

}  // namespace
