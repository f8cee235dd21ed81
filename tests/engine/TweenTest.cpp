/*
 * Pins down the life of a tween: start, delay, loops, pause, completion, kill and the reuse of its
 * memory. Tests create tweens through Move or Tweens::To, advance them with explicit
 * Tweens::Update calls, and check the written values, the callback counts and the handle's state.
 * No real time passes, so a result depends only on the frame lengths given. Tweens are registered
 * globally, and the fixture therefore empties the registry around a test.
 */
#include "engine/Tween.h"

#include <gtest/gtest.h>

#include "engine/Debug.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override { Tweens::KillAll(); }
    void TearDown() override { Tweens::KillAll(); }

    // Frames of dt (a power of two, so sums stay exact) until seconds have passed.
    static void Run(float seconds, float dt = 0.125f) {
        for (float t = 0.0f; t < seconds; t += dt) Tweens::Update(dt, dt);
    }

    // Animates the fixture's value from whatever it holds when the tween starts. The returned
    // handle may be dropped, as many tests do; the tween runs on without it.
    Tween Move(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                 duration);
    }

    float value = 0.0f;
};

TEST_F(TweenTest, ReachesTheEndOnceAndThenIsGone) {
    int completions = 0;
    Tween t = Move(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    EXPECT_TRUE(t.IsActive());
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(completions, 0);
    // Goes one frame past the end, to 1.125 s, so that a second completion would be counted.
    Run(0.625f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Move(1.0f, 1.0f);
    Run(0.5f);
    // OutQuad is 1 - (1 - t)^2, so half time gives 1 - 0.25 = 0.75, where a linear ease would give
    // 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, StartsFromTheValueWhenTheDelayEnds) {
    Move(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    value = 4.0f;  // changed by someone else while the tween waits
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Run(0.5f);
    // Halfway from 4, the value found when the delay ended, to 10: 4 + 6 * 0.5. A start read at
    // creation would give 5.
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffset) {
    value = 3.0f;
    Move(2.0f, 1.0f).SetRelative();
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

struct LoopCase {
    LoopType type;
    int loops;
    float midSecondLoop;  // at 1.25 s, 0 to 10 linearly over 1 s per loop
    float atEnd;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, EachLoopTypeEndsWhereItShould) {
    const LoopCase& c = GetParam();
    int steps = 0;
    int completions = 0;
    Move(10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completions; });
    Run(1.25f);
    EXPECT_FLOAT_EQ(value, c.midSecondLoop);
    // Brings the total to half a second after the last loop, so surplus steps or a second
    // completion would show up in the counts.
    Run(c.loops - 1.25f + 0.5f);
    EXPECT_FLOAT_EQ(value, c.atEnd);
    // The last loop counts as a step too, in addition to the completion.
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completions, 1);
}

// At 1.25 s Restart is at 2.5 again, Yoyo is on its way back at 10 - 2.5, and Incremental has
// added 2.5 to the 10 of the first loop. Yoyo ends at the start value after an even number of
// loops and at the end value after an odd one.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 2, 2.5f, 10.0f},
                                           LoopCase{LoopType::Yoyo, 2, 7.5f, 0.0f},
                                           LoopCase{LoopType::Yoyo, 3, 7.5f, 10.0f},
                                           LoopCase{LoopType::Incremental, 3, 12.5f, 30.0f}));

TEST_F(TweenTest, EndlessLoopsKeepGoing) {
    Tween t = Move(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Run(11.25f);  // loop 11 runs backwards
    // Counted from 0, odd loops run from 10 back to 0, so a quarter of the way into loop 11 is 10
    // - 2.5.
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_TRUE(t.IsPlaying());
    t.Complete();  // an endless tween has no end to jump to
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, ABigFrameCrossesSeveralLoops) {
    int steps = 0;
    Move(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(5).OnStepComplete([&] { ++steps; });
    // This single frame closes the loops ending at 1, 2 and 3 s and stops halfway through the
    // fourth. Steps are reported per loop, not per frame.
    Tweens::Update(3.5f, 3.5f);
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAsked) {
    struct Case {
        bool complete;
        float value;
        int completions;
    };
    for (Case c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
        value = 0.0f;
        int completions = 0;
        Tween t = Move(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Run(0.5f);
        t.Kill(c.complete);
        // Time goes on after the kill to show that the value stays put and no callback comes late.
        Run(1.0f);
        EXPECT_FLOAT_EQ(value, c.value) << "complete " << c.complete;
        EXPECT_EQ(completions, c.completions) << "complete " << c.complete;
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, CompleteJumpsToTheEndBeforeTheFirstFrame) {
    int completions = 0;
    Tween t = Move(10.0f, 1.0f).SetDelay(3.0f).OnComplete([&] { ++completions; });
    // Takes effect inside the call: no Update has run and the 3 s delay is still ahead.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillTargetKillsOnlyThatTargetsTweens) {
    // Only the addresses of a and b matter, as keys for KillTarget; their values are not read.
    int a = 0, b = 0;
    float other = 0.0f;
    Move(10.0f, 1.0f).SetTarget(&a);
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f)
        .SetTarget(&b);
    Run(0.5f);
    // Remembered instead of written as a number, so the test does not depend on the default ease.
    const float frozen = value;
    Tweens::KillTarget(&a);
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, frozen);
    EXPECT_FLOAT_EQ(other, 10.0f);
}

// Tweens are filed under their target: a new target moves them, and a
// finished tween whose slot went to another one leaves its old target.
TEST_F(TweenTest, KillTargetFollowsTheTargetATweenHasNow) {
    int first = 0, second = 0;
    Tween moved = Move(10.0f, 1.0f).SetTarget(&first);
    moved.SetTarget(&second);
    Tweens::KillTarget(&first);
    EXPECT_TRUE(moved.IsActive());
    Tweens::KillTarget(&second);
    EXPECT_FALSE(moved.IsActive());

    // The short tween is filed under first and finishes in the first of the four frames, which
    // frees its slot for the tween made next.
    Move(1.0f, 0.125f).SetTarget(&first);
    Run(0.5f);  // done and pooled
    float other = 0.0f;
    Tween reused =
        Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f)
            .SetTarget(&second);
    Tweens::KillTarget(&first);
    EXPECT_TRUE(reused.IsActive());
    Run(1.0f);
    EXPECT_FLOAT_EQ(other, 10.0f);
}

TEST_F(TweenTest, PausedTweensHoldTheirValue) {
    Tween t = Move(10.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Run(1.0f);
    // The second spent paused is not made up later: after Play, another 0.25 s leads from 2.5 to
    // 5.
    EXPECT_FLOAT_EQ(value, 2.5f);
    t.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float unscaled = 0.0f;
    Move(10.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // The first argument is scaled time and the second unscaled; SetUpdate(true) makes a tween
    // follow the second.
    Tweens::Update(0.0f, 0.5f);  // time scale 0
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 5.0f);
}

TEST_F(TweenTest, UnusableFrameTimesCountAsZero) {
    Move(10.0f, 1.0f).SetEase(Ease::Linear);
    // A negative step must not set the tween back, and NaN must not enter its elapsed time, where
    // it would stay through later additions. Only the final 0.5 s counts, hence 5.
    Tweens::Update(-1.0f, -1.0f);
    Tweens::Update(NAN, INFINITY);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, ZeroDurationEndsOnTheFirstFrame) {
    int completions = 0;
    // A zero duration overrules endless looping: the tween completes once, even in a frame of zero
    // length.
    Move(10.0f, 0.0f).SetLoops(-1).OnComplete([&] { ++completions; });
    Tweens::Update(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AStaleHandleCannotReachTheTweenThatReusedItsMemory) {
    Tween first = Move(1.0f, 0.125f);
    Run(0.25f);
    ASSERT_FALSE(first.IsActive());
    Tween second = Move(10.0f, 1.0f);
    // The handle first refers to a finished tween, so both calls must do nothing, although second
    // may occupy the same memory.
    first.Kill();
    first.SetLoops(3);
    EXPECT_TRUE(second.IsActive());
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, TweensMadeByCallbacksStartNextFrame) {
    std::vector<float> seen;
    Move(1.0f, 0.125f).OnComplete([&] {
        Move(2.0f, 0.125f).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(value); });
    });
    // Finishes the first tween, whose callback adds another during this update. The new one is not
    // advanced yet, so seen stays empty.
    Tweens::Update(0.125f, 0.125f);
    EXPECT_TRUE(seen.empty());
    Tweens::Update(0.0625f, 0.0625f);
    // Half of 0.125 s on the way from 1 to 2 gives 1.5, and a single entry shows that there was a
    // single update.
    EXPECT_EQ(seen, std::vector<float>{1.5f});
}

TEST_F(TweenTest, ACallbackMayKillEverything) {
    // The callback empties the registry while Update is still working through it; the second tween
    // must go too, and the next frame must cope with none left.
    Move(1.0f, 0.125f).OnComplete([] { Tweens::KillAll(); });
    Move(5.0f, 1.0f);
    Run(0.25f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    int listener = Debug::AddListener([&](LogType type, const std::string& message) {
        if (type == LogType::Error) errors.push_back(message);
    });
    Debug::SetEcho(false);
    float other = 0.0f;
    Move(1.0f, 0.125f).OnComplete([] { throw std::runtime_error("no such row"); });
    // Lasts one frame longer than the throwing tween, so reaching 1 proves that updates continue
    // after the exception.
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.25f);
    Run(0.25f);
    // The listener refers to the local errors, so it has to go before the test returns.
    Debug::RemoveListener(listener);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(other, 1.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no such row"), std::string::npos);
}

TEST_F(TweenTest, TimingCannotChangeOnceRunning) {
    Tween t = Move(10.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    // Both setters are ignored once the tween has run. Were the loops accepted, it would still be
    // active after its first second.
    t.SetLoops(3).SetDelay(2.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, VectorsAndColoursTweenPerChannel) {
    Vector3 position;
    Color color{1.0f, 1.0f, 1.0f, 0.0f};
    Tweens::To<Vector3>([&] { return position; }, [&](const Vector3& v) { position = v; },
                        Vector3{2.0f, -4.0f, 8.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<Color>([&] { return color; }, [&](const Color& c) { color = c; },
                      Color{0.0f, 0.5f, 1.0f, 1.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Run(0.5f);
    // Halfway per channel: red goes from 1 to 0 and gives 0.5, green from 1 to 0.5 gives 0.75, and
    // blue stays at 1 because its ends are equal.
    EXPECT_EQ(position, (Vector3{1.0f, -2.0f, 4.0f}));
    EXPECT_EQ(color, (Color{0.5f, 0.75f, 1.0f, 0.5f}));
}

}  // namespace
}  // namespace engine
