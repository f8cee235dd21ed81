/*
 * Follows an executor that fires an event each time a span has passed and stops or starts over
 * when its duration is used up. Three listeners count separately what fires during frames, what is
 * caught up on loading and what finishes, so a test can tell the paths apart. Time passes in steps
 * of one second while playing, and by moving a frozen clock between a save and a load while away.
 * The later tests put damaged or extreme values into the store or the span, and expect a fallback
 * to the preset and a bounded number of firings.
 */
#include "core/ExecManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CoreScene.h"
#include "core/DataError.h"
#include "core/TimeManager.h"
#include "engine/Clock.h"

namespace {

// The four parts are days, hours, minutes and seconds, so a whole span can be given in the last
// one, as 600 instead of ten minutes.
ExecManager::TIME Seconds(float s) {
    return {0, 0, 0, s};
}

class ExecManagerTest : public CoreScene {
  protected:
    ExecManagerTest() {
        engine::Clock::SetDateTime({});
        // Frames leave the calendar clock where it is. Time played therefore does not count a
        // second time as time away when a test loads.
        engine::Clock::SetFollowsFrames(false);
        clock = Add<TimeManager>("TimeManager");
        exec = Add<ExecManager>("Spawner");
        exec->exec.AddListener([this] { ++fired; });
        exec->execFromLoad.AddListener([this] { ++caughtUp; });
        exec->execFinish.AddListener([this] { ++finished; });
    }
    ~ExecManagerTest() override { engine::Clock::UseRealTime(); }

    // Takes the span first, while SetParam wants the duration before the span. Init then starts
    // preset 0, the one just filled in, and tests that loop over cases call this again to begin
    // afresh.
    void Start(float span, float duration, bool loop) {
        exec->SetParam(0, Seconds(duration), Seconds(span), loop);
        exec->Init(0, true);
    }
    // Plays whole seconds in frames of exactly one second.
    void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) Frame(1.0f);
    }
    // The game saves, stays away, and loads again.
    void Away(double seconds) {
        clock->Save();
        exec->Save();
        engine::Clock::Advance(seconds);
        clock->Load();
        exec->Load();
    }

    TimeManager* clock = nullptr;
    ExecManager* exec = nullptr;
    int fired = 0;
    int caughtUp = 0;
    int finished = 0;
};

TEST_F(ExecManagerTest, LoopingCatchUpFiresEachMissedSpanAndKeepsTheRest) {
    Start(60, 600, true);
    Play(30);
    Away(250);
    // 30 seconds played and 250 away are 280, which holds four spans of 60 and leaves 40. None of
    // this reaches the live event.
    EXPECT_EQ(caughtUp, 4);
    EXPECT_EQ(exec->GetNowTime(), 40.0f);
    EXPECT_EQ(fired, 0);
}

TEST_F(ExecManagerTest, NonLoopingWithSpanEqualToDurationFinishesWithoutFiringLive) {
    Start(600, 600, false);
    // At 600 seconds the span and the duration end together. Without looping the finish wins, and
    // no firing comes with it.
    Play(600);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(exec->nowParam.isActive);
}

TEST_F(ExecManagerTest, NonLoopingCatchUpFiresOnceThenFinishes) {
    Start(600, 600, false);
    Play(100);
    // 100 + 1000 seconds run past the duration of 600. Unlike the same preset played live, the
    // catch-up does deliver its one firing before it finishes.
    Away(1000);
    EXPECT_EQ(caughtUp, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(exec->nowParam.isActive);
}

TEST_F(ExecManagerTest, NonLoopingStopsAtItsDurationWithoutAThirdFiring) {
    // Firings fall at 60 and 120 seconds. The third would be due at 180, but the duration ends at
    // 150, and the 100 seconds afterwards must change nothing.
    Start(60, 150, false);
    Play(59);
    EXPECT_EQ(fired, 0);
    Play(1);
    EXPECT_EQ(fired, 1);
    Play(60);
    EXPECT_EQ(fired, 2);
    Play(29);
    EXPECT_EQ(finished, 0);
    Play(1);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(finished, 1);
    Play(100);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(finished, 1);
}

TEST_F(ExecManagerTest, LoopingStartsANewPeriodAndKeepsRunning) {
    Start(60, 120, true);
    // Three periods of 120 seconds with two firings each. The firing that falls on the end of a
    // period counts here, unlike in the run without looping, and no finish is reported.
    Play(360);
    EXPECT_EQ(fired, 6);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(exec->nowParam.isActive);
}

TEST_F(ExecManagerTest, ChangeExecSpanNeverCompounds) {
    Start(60, 600, true);
    // The factor applies to the preset's span and not to the current one, so halving 60 twice
    // gives 30 both times, not 15.
    exec->ChangeExecSpan(0.5f);
    exec->ChangeExecSpan(0.5f);
    EXPECT_EQ(exec->nowParam.execSpan, 30.0f);
}

TEST_F(ExecManagerTest, NeverStartedNorSavedIsLeftAlone) {
    // The store has no record under this name, so Load neither starts the executor nor writes a
    // key of its own.
    exec->Load();
    Play(1000);
    EXPECT_FALSE(exec->isInitialized);
    EXPECT_EQ(fired + caughtUp + finished, 0);
    EXPECT_FALSE(store.HasKey("SpawnerexecSpan"));
}

TEST_F(ExecManagerTest, SavesFifteenKeysUnderItsObjectName) {
    // The duration is 1 day, 2 hours, 3 minutes and 4 seconds, or 93784 seconds. The span of 5
    // minutes and 6 seconds is stored both in its parts and as 306.
    exec->SetParam(0, {1, 2, 3, 4}, {0, 0, 5, 6}, true);
    exec->Init(0, true);
    Play(7);
    exec->Save();
    EXPECT_EQ(store.GetFloat("SpawnerexecSpan"), 306.0f);
    EXPECT_EQ(store.GetString("SpawnerisActive"), "True");
    EXPECT_EQ(store.GetFloat("Spawnertime"), 7.0f);
    EXPECT_EQ(store.GetFloat("SpawnerdurationTime.Day"), 1.0f);
    EXPECT_EQ(store.GetFloat("SpawnerdurationTime.Hour"), 2.0f);
    EXPECT_EQ(store.GetFloat("SpawnerdurationTime.Min"), 3.0f);
    EXPECT_EQ(store.GetFloat("SpawnerdurationTime.Sec"), 4.0f);
    EXPECT_EQ(store.GetFloat("SpawneractivateTime.Min"), 5.0f);
    EXPECT_EQ(store.GetFloat("SpawneractivateTime.Sec"), 6.0f);
    EXPECT_EQ(store.GetFloat("Spawnerduration"), 86400.0f + 7200 + 180 + 4);
    EXPECT_EQ(store.GetFloat("SpawnertotalTime"), 86400.0f + 7200 + 180 + 4);
    EXPECT_EQ(store.GetFloat("SpawnerelapsedTime"), 7.0f);
    EXPECT_EQ(store.GetString("SpawnerisLoop"), "True");

    // A second object of the same name reads the same keys, since the name is the whole prefix.
    // Two executors that are to keep separate records need different names.
    ExecManager* again = Add<ExecManager>("Spawner");
    again->Load();
    EXPECT_TRUE(again->isInitialized);
    EXPECT_EQ(again->nowParam.execSpan, 306.0f);
    EXPECT_EQ(again->nowParam.time, 7.0f);
    EXPECT_TRUE(again->nowParam.isLoop);
}

// A damaged record is logged and left out: the executor stays as its scene
// made it, so its owner starts it from the preset, and it fires again.
TEST_F(ExecManagerTest, ADamagedRecordFallsBackToThePreset) {
    const struct {
        // The key without the object's name; the loop puts "Spawner" in front of it.
        const char* key;
        // Overwrites one value with something Load must refuse: an unknown word, the wrong type,
        // or a number that is zero, negative, not finite or far too large.
        std::function<void(engine::MemoryStore&, const std::string&)> damage;
    } cases[] = {
        {"isLoop", [](auto& s, auto& k) { s.SetString(k, "sometimes"); }},
        {"isActive", [](auto& s, auto& k) { s.SetFloat(k, 1.0f); }},
        {"execSpan", [](auto& s, auto& k) { s.SetFloat(k, 0.0f); }},
        {"execSpan", [](auto& s, auto& k) { s.SetFloat(k, -30.0f); }},
        {"execSpan", [](auto& s, auto& k) { s.SetString(k, "30"); }},
        {"time", [](auto& s, auto& k) { s.SetFloat(k, -1e9f); }},
        {"time", [](auto& s, auto& k) { s.SetFloat(k, std::nanf("")); }},
        {"totalTime", [](auto& s, auto& k) { s.SetFloat(k, 1e20f); }},
        {"elapsedTime", [](auto& s, auto& k) { s.SetFloat(k, -5.0f); }},
        {"durationTime.Hour", [](auto& s, auto& k) { s.SetFloat(k, INFINITY); }},
        {"activateTime.Sec", [](auto& s, auto& k) { s.SetFloat(k, -60.0f); }},
    };
    for (const auto& c : cases) {
        // Each round begins with a sound record, so the damage of the round before is overwritten
        // and exactly one key is wrong.
        Start(60, 600, true);
        exec->Save();
        c.damage(store, std::string("Spawner") + c.key);
        ExecManager* again = Add<ExecManager>("Spawner");
        // The new object has no preset of its own, and the Init below needs one to start from.
        again->paramList = exec->paramList;
        int count = 0;
        again->execFromLoad.AddListener([&] { ++count; });
        // Cleared here so that the count below covers this Load alone: one message for the damaged
        // record, not one per key.
        errors.clear();
        EXPECT_NO_THROW(again->Load()) << c.key;
        EXPECT_FALSE(again->isInitialized) << c.key;
        EXPECT_EQ(count, 0) << c.key;
        EXPECT_EQ(errors.size(), 1u) << c.key;
        // Its owner starts it as on a first start, and the next save mends the keys.
        again->Init(0, true);
        again->Save();
        // A third object reads what the second one saved. The span of 60 shows that the damaged
        // key was replaced by the preset's value.
        ExecManager* third = Add<ExecManager>("Spawner");
        third->Load();
        EXPECT_TRUE(third->isInitialized) << c.key;
        EXPECT_EQ(third->nowParam.execSpan, 60.0f) << c.key;
        // Both objects have the name Spawner and would otherwise live on beside those of the next
        // round.
        engine::Object::DestroyImmediate(again->gameObject());
        engine::Object::DestroyImmediate(third->gameObject());
    }
}

// An executor never started saves a span of 0 at rest: that is no damage.
TEST_F(ExecManagerTest, ANeverStartedExecutorLoadsAtRest) {
    // Saves without Start, so the record holds the state of an executor at rest. The same span of
    // 0 in the record of a running one is refused in the test above.
    exec->Save();
    ExecManager* again = Add<ExecManager>("Spawner");
    again->Load();
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(again->nowParam.isActive);
    Play(100);
    EXPECT_EQ(fired + caughtUp + finished, 0);
}

// A number stored as the other numeric type reads by its value.
TEST_F(ExecManagerTest, ASpanStoredAsAnIntReadsByItsValue) {
    Start(60, 600, true);
    exec->Save();
    // The value is unchanged and only its stored type differs. Text in the same key, even "30", is
    // treated as damage.
    store.SetInt("SpawnerexecSpan", 60);
    ExecManager* again = Add<ExecManager>("Spawner");
    again->Load();
    EXPECT_TRUE(again->isInitialized);
    EXPECT_EQ(again->nowParam.execSpan, 60.0f);
}

// However long the time away, a catch-up fires no more than its owner's
// bound (or the general one), and the gathered time keeps only the rest.
TEST_F(ExecManagerTest, CatchUpFiresAtMostItsBound) {
    const struct {
        // An empty function stands for an owner that sets no bound; then kMaxFiringsAtOnce
        // applies.
        std::function<long long()> limit;
        double away;
        int firings;
    } cases[] = {
        {[] { return 12LL; }, 250, 4},
        {[] { return 12LL; }, 600, 10},
        {[] { return 12LL; }, 3e10, 12},
        {nullptr, 3e10, static_cast<int>(ExecManager::kMaxFiringsAtOnce)},
    };
    for (const auto& c : cases) {
        caughtUp = 0;
        Start(60, 600, true);
        exec->firingLimit = c.limit;
        Play(30);
        Away(c.away);
        EXPECT_EQ(caughtUp, c.firings) << c.away;
        EXPECT_GE(exec->GetNowTime(), 0.0f) << c.away;
        // The spans that were not fired are dropped, so less than one span may remain. The extra
        // hundredth leaves room for rounding, as a float cannot hold 3e10 to the second.
        EXPECT_LT(exec->GetNowTime(), 60.0f * 1.01f) << c.away;
    }
}

// A span of a hair's breadth (as a damaged save or table can give) fires a
// bounded number of times in a frame instead of stalling it.
TEST_F(ExecManagerTest, ATinySpanCannotStallAFrame) {
    // One second would contain about 1e30 such spans, so firing them one by one would never end.
    // The general bound stops the first frame, and the owner's smaller bound of 12 stops the
    // second.
    Start(1e-30f, 600, true);
    Play(1);
    EXPECT_EQ(fired, static_cast<int>(ExecManager::kMaxFiringsAtOnce));
    fired = 0;
    exec->firingLimit = [] { return 12LL; };
    Play(1);
    EXPECT_EQ(fired, 12);
}

}  // namespace
