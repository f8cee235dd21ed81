/*
 * Checks the courses that shaped Vector3 tweens take, by stepping a simulated clock and comparing
 * the value at chosen moments. A test gives Tweens a getter and setter bound to the fixture's v,
 * drives Tweens::Update by hand, mostly through Run, and then reads v. The running tweens are
 * state shared between tests, so the fixture clears them on both sides of a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Tween.h"

namespace engine {
namespace {

// Punches, jumps, paths and rotations: tweens with a shape beyond a straight line.
class TweenShapesTest : public ::testing::Test {
  protected:
    void SetUp() override { Tweens::KillAll(); }
    // The getter and setter capture the fixture, so a tween that outlived it would touch a
    // destroyed object on the next update.
    void TearDown() override { Tweens::KillAll(); }

    // Runs whole frames, so a span that is not a multiple of dt is rounded up; 0.25 s is two
    // frames of 0.125.
    static void Run(float seconds, float dt = 0.125f) {
        for (float t = 0.0f; t < seconds; t += dt) Tweens::Update(dt, dt);
    }

    Tweens::Vector3Getter get() {
        return [this] { return v; };
    }
    Tweens::Vector3Setter set() {
        return [this](const Vector3& x) { v = x; };
    }

    static void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
        EXPECT_NEAR(a.z, b.z, tolerance);
    }

    Vector3 v;
};

TEST_F(TweenShapesTest, PunchSwingsWithShrinkingAmplitudeAndComesToRest) {
    struct Case {
        float elasticity;
        std::vector<float> atQuarters;  // z after each quarter of the punch
    };
    // With elasticity 1 the peaks lose a quarter of 8 per swing: 8, -6, 4, then rest. Elasticity
    // scales only the backward swing, so 0.5 turns -6 into -3 and leaves 4 alone.
    for (const Case& c :
         {Case{1.0f, {8.0f, -6.0f, 4.0f, 0.0f}}, Case{0.5f, {8.0f, -3.0f, 4.0f, 0.0f}}}) {
        v = {1.0f, 2.0f, 0.0f};
        // Four swings: vibrato 4 per second over 1 s.
        Tweens::Punch(get(), set(), {0.0f, 0.0f, 8.0f}, 1.0f, 4, c.elasticity)
            .SetEase(Ease::Linear);
        for (float expected : c.atQuarters) {
            Run(0.25f);
            ExpectNear(v, {1.0f, 2.0f, expected});
        }
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweenShapesTest, JumpArcsOnTopOfTheStraightWay) {
    struct Case {
        int jumps;
        Vector3 atQuarter;
        Vector3 atHalf;
    };
    // The heights fit one parabola per jump, 4 * 10 * p * (1 - p), which is 7.5 at p = 0.25. With
    // two jumps the same moment is the top of the first, 10, and half time is the landing between
    // them, 0.
    for (const Case& c : {Case{1, {2.0f, 7.5f, 0.0f}, {4.0f, 10.0f, 0.0f}},
                          Case{2, {2.0f, 10.0f, 0.0f}, {4.0f, 0.0f, 0.0f}}}) {
        v = {};
        Tweens::Jump(get(), set(), {8.0f, 0.0f, 0.0f}, 10.0f, c.jumps, 1.0f).SetEase(Ease::Linear);
        Run(0.25f);
        ExpectNear(v, c.atQuarter);
        Run(0.25f);
        ExpectNear(v, c.atHalf);
        Run(0.5f);
        ExpectNear(v, {8.0f, 0.0f, 0.0f});
    }
}

TEST_F(TweenShapesTest, JumpInPlaceWithAnOvershootingEaseLandsWhereItStarted) {
    v = {-9.0f, 89.5f, 0.0f};
    Tweens::Jump(get(), set(), {}, 13.0f, 1, 0.5f).SetRelative().SetEase(Ease::InOutBack);
    Run(0.25f);
    // InOutBack leaves the range 0 to 1 along the way but is 0.5 at half time, so the full height
    // is due here.
    EXPECT_NEAR(v.y, 89.5f + 13.0f, 1e-3f);
    Run(0.25f);
    ExpectNear(v, {-9.0f, 89.5f, 0.0f});
}

TEST_F(TweenShapesTest, PathPassesThroughItsPointsAtAnEvenSpeed) {
    // A repeated first point (the start itself) changes nothing.
    const std::vector<Vector3> points = {
        {0.0f, 0.0f, 0.0f}, {200.0f, 0.0f, 0.0f}, {200.0f, 50.0f, 0.0f}, {0.0f, 50.0f, 0.0f}};
    Tweens::Path(get(), set(), points, 1.0f).SetEase(Ease::Linear);
    std::vector<Vector3> trail;
    for (int i = 0; i < 1024; ++i) {
        Tweens::Update(1.0f / 1024.0f, 1.0f / 1024.0f);
        trail.push_back(v);
    }
    ExpectNear(v, points.back());
    for (const Vector3& point : points) {
        float closest = 1e9f;
        for (const Vector3& p : trail) closest = std::min(closest, (p - point).magnitude());
        // Frames need not land on a point. Some 450 units over 1024 frames make steps of about
        // 0.44, so a passing trail comes closer than 0.5.
        EXPECT_LT(closest, 0.5f) << point.x << "," << point.y;
    }
    float shortest = 1e9f, longest = 0.0f;
    for (size_t i = 1; i < trail.size(); ++i) {
        const float step = (trail[i] - trail[i - 1]).magnitude();
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    // Stretches of 200 and 50 take times in proportion: no stretch is rushed.
    EXPECT_LT(longest / shortest, 2.0f);
}

TEST_F(TweenShapesTest, RelativePathIsOffsetByTheStart) {
    v = {10.0f, 10.0f, 0.0f};
    Tweens::Path(get(), set(), {{5.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}}, 1.0f)
        .SetRelative()
        .SetEase(Ease::Linear);
    Run(0.5f);
    ExpectNear(v, {15.0f, 10.0f, 0.0f}, 0.1f);
    Run(0.5f);
    ExpectNear(v, {20.0f, 10.0f, 0.0f});
}

TEST_F(TweenShapesTest, RotationModesChooseTheWayRound) {
    struct Case {
        RotateMode mode;
        float from;
        float to;
        float atHalf;
        float atEnd;
    };
    // Fast takes the shorter way and does not wrap the result: 10 to 350 is a turn of -20, through
    // 0 to -10. FastBeyond360 uses the plain difference, +340, through 180 to 350, which also
    // allows a full turn from 0 to -360.
    for (const Case& c : {Case{RotateMode::Fast, 10.0f, 350.0f, 0.0f, -10.0f},
                          Case{RotateMode::FastBeyond360, 10.0f, 350.0f, 180.0f, 350.0f},
                          Case{RotateMode::FastBeyond360, 0.0f, -360.0f, -180.0f, -360.0f},
                          Case{RotateMode::Fast, 170.0f, -170.0f, 180.0f, 190.0f}}) {
        v = {0.0f, 0.0f, c.from};
        Tweens::Rotate(get(), set(), {0.0f, 0.0f, c.to}, 1.0f, c.mode).SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_NEAR(v.z, c.atHalf, 1e-3f) << c.from << " to " << c.to;
        Run(0.5f);
        EXPECT_NEAR(v.z, c.atEnd, 1e-3f) << c.from << " to " << c.to;
    }
}

}  // namespace
}  // namespace engine
