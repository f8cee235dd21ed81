/*
 * Compares the easing function with known points on its curves, and checks that the curves run
 * from 0 to 1 at their ends.
 */
#include "engine/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float overshoot;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchesTheKnownCurve) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EaseEvaluate(c.ease, c.t, c.overshoot), c.expected, 1e-5f);
}

constexpr float s = kDefaultOvershoot;

// The figures can be worked by hand: OutBack at 0.5 with overshoot 2 gives 1 + 0.25 * (3 * -0.5 +
// 2) = 1.125.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValues,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.3f, s, 0.3f}, EaseCase{Ease::OutQuad, 0.5f, s, 0.75f},
        EaseCase{Ease::OutBounce, 0.5f, s, 0.765625f}, EaseCase{Ease::OutBounce, 0.2f, s, 0.3025f},
        EaseCase{Ease::OutBounce, 0.9f, s, 0.988125f}, EaseCase{Ease::OutBack, 0.5f, s, 1.0876975f},
        EaseCase{Ease::OutBack, 0.5f, 2.0f, 1.125f}, EaseCase{Ease::OutBack, 0.5f, 10.0f, 2.125f},
        EaseCase{Ease::InOutBack, 0.25f, s, -0.0996818f}, EaseCase{Ease::InOutBack, 0.5f, s, 0.5f},
        EaseCase{Ease::InOutBack, 0.75f, s, 1.0996818f},
        EaseCase{Ease::InCirc, 0.5f, s, 0.1339746f}, EaseCase{Ease::InCirc, 0.8f, s, 0.4f},
        EaseCase{Ease::InOutCirc, 0.25f, s, 0.0669873f}, EaseCase{Ease::InOutCirc, 0.5f, s, 0.5f},
        EaseCase{Ease::InOutCirc, 0.75f, s, 0.9330127f}));

TEST(EaseEnds, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on Linear being the first and InOutCirc the last; a
    // curve declared outside that range would not be tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutCirc); ++e) {
        EXPECT_NEAR(EaseEvaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f) << "ease " << e;
        EXPECT_NEAR(EaseEvaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f) << "ease " << e;
    }
}

}  // namespace
}  // namespace engine
