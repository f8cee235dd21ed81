/*
 * Checks how sequences place tweens, pauses and callbacks on one timeline, and how they loop,
 * nest, end and are killed. The fixture plays the part of the game loop: Run advances its own
 * clock and calls Tweens::Update frame by frame, Linear makes tweens on plain floats, and Mark
 * logs a name with the clock's time. Tests then compare the floats and the log. The tween list is
 * shared, so it is emptied before and after each test.
 */
#include "engine/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Tween.h"

namespace engine {
namespace {

class TweenSequenceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Tweens::KillAll();
        Debug::SetEcho(false);
    }
    void TearDown() override { Tweens::KillAll(); }

    // Frames of 1/8 s; `now` is the time the last frame reached.
    void Run(float seconds) {
        for (float end = now + seconds; now < end;) {
            // The clock moves before the update, so a callback logs the time at the end of its
            // frame.
            now += 0.125f;
            Tweens::Update(0.125f, 0.125f);
        }
    }

    Tween Linear(float& v, float end, float duration) {
        // Both functions hold v by reference, so no update may run on the tween once v is gone.
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // Writes "name@time" when called, to check what happened when.
    std::function<void()> Mark(const std::string& name) {
        // Five characters keep three decimals, 0.125 for one frame, as long as the time is below
        // 10.
        return [this, name] { log.push_back(name + "@" + std::to_string(now).substr(0, 5)); };
    }

    float now = 0.0f;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::vector<std::string> log;
};

TEST_F(TweenSequenceTest, PartsRunWhereAppendJoinInsertAndIntervalsPutThem) {
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(x, 1.0f, 1.0f).OnComplete(Mark("A")))            // 0 .. 1
        .Join(Linear(y, 1.0f, 0.5f).OnComplete(Mark("B")))           // 0 .. 0.5
        .AppendInterval(0.5f)                                        // to 1.5
        .AppendCallback(Mark("callback"))                            // at 1.5
        .Insert(0.25f, Linear(z, 1.0f, 0.5f).OnComplete(Mark("C")))  // 0.25 .. 0.75
        .Append(Linear(x, 2.0f, 1.0f).OnComplete(Mark("D")));        // 1.5 .. 2.5
    s.OnComplete(Mark("sequence"));

    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FLOAT_EQ(z, 0.5f);
    Run(1.5f);
    EXPECT_FLOAT_EQ(x, 1.5f) << "the second move starts from where the first one ended";
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"B@0.500", "C@0.750", "A@1.000", "callback@1.500",
                                             "D@2.500", "sequence@2.500"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, PrependIntervalAndPartDelaysShiftTheTimeline) {
    Sequence s = Tweens::NewSequence();
    // A ends at 0.5 + 0.25 + 0.5 = 1.25: the prepended pause, its own delay and its length. B
    // follows at 1.5.
    s.Append(Linear(x, 1.0f, 0.5f).SetDelay(0.25f).OnComplete(Mark("A")))
        .Append(Linear(y, 1.0f, 0.25f).OnComplete(Mark("B")))
        .PrependInterval(0.5f);
    Run(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"A@1.250", "B@1.500"}));
}

TEST_F(TweenSequenceTest, NestedSequencesPlayInsideTheirParent) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(Linear(y, 1.0f, 0.5f)).AppendCallback(Mark("inner"));
    Sequence outer = Tweens::NewSequence();
    outer.Append(Linear(x, 1.0f, 0.5f)).Append(inner).AppendCallback(Mark("outer"));
    // The inner sequence starts at 0.5, so at 0.75 y is half way through its 0.5 s.
    Run(0.75f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Run(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner@1.000", "outer@1.000"}));
}

TEST_F(TweenSequenceTest, RestartLoopsReplayFromTheCapturedStart) {
    Sequence s = Tweens::NewSequence();
    s.InsertCallback(0.0f, Mark("start"))
        .Append(Linear(x, 10.0f, 1.0f))
        .Append(Linear(x, 20.0f, 1.0f))
        .AppendCallback(Mark("end"))
        .SetLoops(2);
    Run(2.5f);
    // Half a second into the second round x is 10 * 0.5 = 5; a start read anew from x at 20 would
    // give 15.
    EXPECT_FLOAT_EQ(x, 5.0f);
    Run(1.5f);
    EXPECT_FLOAT_EQ(x, 20.0f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"start@0.125", "end@2.000", "start@2.125", "end@4.000"}));
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(x, 10.0f, 1.0f)).Append(Linear(y, 10.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    // At 2.5 s the second round has played back 0.5 s, to 1.5 on the timeline, where x is at its
    // end and y half way.
    Run(2.5f);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(y, 5.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, EndlessFlickerWithACallbackPerLoop) {
    // Four fades after a delay, forever, with a callback at the end of each round.
    float alpha = 1.0f;
    int rounds = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(alpha, 0.8f, 1.0f))
        .Append(Linear(alpha, 1.0f, 1.0f))
        .AppendCallback([&] { ++rounds; })
        .SetLoops(-1)
        .SetDelay(1.0f);
    Run(1.5f);
    EXPECT_FLOAT_EQ(alpha, 0.9f);
    // At 5.5 s, less the single delay of 1 s, two rounds of 2 s are over and the third is half a
    // second into its first fade: 1 - 0.2 * 0.5 = 0.9.
    Run(4.0f);
    EXPECT_EQ(rounds, 2);
    EXPECT_FLOAT_EQ(alpha, 0.9f);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(TweenSequenceTest, InvalidAdditionsAreRefused) {
    Tween started = Linear(z, 1.0f, 10.0f);
    Run(0.125f);
    Sequence running = Tweens::NewSequence();
    running.Append(Linear(y, 1.0f, 10.0f));
    Run(0.125f);

    Sequence s = Tweens::NewSequence();
    Tween part = Linear(x, 1.0f, 1.0f);
    s.Append(part);
    Sequence other = Tweens::NewSequence();
    other.Append(part);     // already in s
    other.Append(started);  // runs on its own
    other.Append(Tween());  // empty handle
    other.Append(other);    // itself
    float loose = 0.0f;
    running.Append(Linear(loose, 5.0f, 1.0f));  // the sequence runs already
    s.AppendInterval(-1.0f).InsertCallback(NAN, [] {});

    // The durations show that the refused additions left no trace: nothing in other, 10 in
    // running, and in s just the first part.
    EXPECT_EQ(other.core()->duration(), 0.0);
    EXPECT_EQ(running.core()->duration(), 10.0);
    EXPECT_EQ(s.core()->duration(), 1.0);
    Run(1.0f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_TRUE(started.IsActive());
}

TEST_F(TweenSequenceTest, AnEndlessPartPlaysOnce) {
    Sequence s = Tweens::NewSequence();
    // An endless part would have no end for the callback to follow, so its length counts as one
    // round.
    s.Append(Linear(x, 1.0f, 1.0f).SetLoops(-1)).AppendCallback(Mark("end"));
    Run(1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"end@1.000"});
}

TEST_F(TweenSequenceTest, KillingATargetSilencesItsPartAndTheRestGoesOn) {
    // Just the address matters, as the key by which KillTarget finds the tween.
    int target = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(x, 1.0f, 1.0f).SetTarget(&target))
        .Join(Linear(y, 1.0f, 1.0f))
        .AppendCallback(Mark("end"));
    Run(0.5f);
    Tweens::KillTarget(&target);
    x = -1.0f;  // the killed part must not write again
    Run(1.0f);
    EXPECT_FLOAT_EQ(x, -1.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"end@1.000"});
}

TEST_F(TweenSequenceTest, ACallbackMayKillItsOwnSequence) {
    Sequence s = Tweens::NewSequence();
    // The callback comes first, so x must stay 0, and OnComplete must stay silent because a kill
    // is not a completion.
    s.AppendCallback([&] { s.Kill(); }).Append(Linear(x, 1.0f, 1.0f)).OnComplete(Mark("done"));
    Run(1.0f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, CompletingPlaysEverythingAtOnce) {
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(x, 1.0f, 1.0f)).AppendCallback(Mark("cb")).Append(Linear(y, 2.0f, 1.0f));
    s.Complete();
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    // No frame ran, so the clock still reads 0.
    EXPECT_EQ(log, std::vector<std::string>{"cb@0.000"});
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, DelayedCallsFireOnceAfterTheirDelay) {
    Tweens::DelayedCall(0.5f, Mark("scaled"));
    Tweens::DelayedCall(0.5f, Mark("unscaled"), true);
    // Scaled time stands still while 0.5 s of unscaled time pass, so just the unscaled call fires;
    // the other waits for Run.
    Tweens::Update(0.0f, 0.25f);
    Tweens::Update(0.0f, 0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"unscaled@0.000"});
    Run(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled@0.000", "scaled@0.500"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
