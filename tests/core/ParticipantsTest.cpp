/*
 * Tests how Participants keeps one set of operations per step and runs them by phase: which
 * operations a step may join with, what a throwing load leaves behind, and what joining again or
 * leaving does. The registrations are static and outlive a test, so the fixture clears them before
 * and after each one.
 */
#include "core/Participants.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreComponents.h"

namespace {

using P = Participants;

class ParticipantsTest : public testing::Test {
  protected:
    // Starts from no joined steps, whatever was registered before.
    ParticipantsTest() { LeaveAll(); }
    ~ParticipantsTest() override {
        // Must come first: the tests' callbacks capture locals that are already gone by now, and a
        // later phase would call them.
        LeaveAll();
        CoreComponents::Register();
    }
    static void LeaveAll() {
        // Relies on the steps being numbered from 0 without gaps. Steps that never joined are left
        // as well.
        for (int i = 0; i < P::kStepCount; ++i) P::Leave(static_cast<P::Step>(i));
    }
};

TEST_F(ParticipantsTest, AnOperationWithoutAPlaceInItsPhaseIsRefused) {
    struct Case {
        P::Step step;
        P::Operations operations;
    };
    const auto any = [] {};
    const std::vector<Case> cases = {
        // The roster is not loaded again on return from the background.
        {P::Step::CharacterManager, {.resume = any}},
        {P::Step::CoinsInFlight, {.save = any}},
        {P::Step::OdekakeResultInit, {.save = any}},
        {P::Step::MagicalClockGift, {.load = any}},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(P::Join(c.step, c.operations), std::logic_error) << P::Name(c.step);
        // A refused Join must not leave the step registered.
        EXPECT_FALSE(P::Joined(c.step)) << P::Name(c.step);
    }
}

TEST_F(ParticipantsTest, AFailingLoadStopsThePhaseAndOnlyTheCompletedStepsCountAsLoaded) {
    std::vector<std::string> ran;
    P::Join(P::Step::TimeManager, {.load = [&] { ran.push_back("time"); }});
    // Runs between the other two loads, so one step has completed and one has not started when it
    // throws.
    P::Join(P::Step::GameManager, {.load = [&] { throw std::runtime_error("broken save"); }});
    P::Join(P::Step::DayManager, {.load = [&] { ran.push_back("day"); }});
    P::Join(P::Step::CoinsInFlight, {.beforeSave = [] {}});

    EXPECT_THROW(P::Run(P::Phase::Load), std::runtime_error);
    EXPECT_EQ(ran, std::vector<std::string>{"time"});
    EXPECT_TRUE(P::Loaded(P::Step::TimeManager));
    EXPECT_FALSE(P::Loaded(P::Step::GameManager));
    EXPECT_FALSE(P::Loaded(P::Step::DayManager));
    // Nothing to load: nothing to wait for.
    EXPECT_TRUE(P::Loaded(P::Step::CoinsInFlight));

    // A load that then succeeds counts again; a new load forgets the old one.
    P::Join(P::Step::GameManager, {.load = [] {}});
    // Runs the whole phase again, TimeManager included.
    P::Run(P::Phase::Load);
    EXPECT_TRUE(P::Loaded(P::Step::GameManager));
    EXPECT_TRUE(P::Loaded(P::Step::DayManager));
    // TimeManager loads first, so its failure keeps DayManager from running; the earlier success
    // must not show through.
    P::Join(P::Step::TimeManager, {.load = [] { throw std::runtime_error("again"); }});
    EXPECT_THROW(P::Run(P::Phase::Load), std::runtime_error);
    EXPECT_FALSE(P::Loaded(P::Step::DayManager));
}

TEST_F(ParticipantsTest, JoiningAgainReplacesAndLeavingTakesTheStepOut) {
    std::vector<std::string> ran;
    P::Join(P::Step::DayManager, {.save = [&] { ran.push_back("first"); }});
    P::Join(P::Step::DayManager, {.save = [&] { ran.push_back("second"); }});
    // Joined after DayManager but run before it: the step decides the order, not the time of
    // joining.
    P::Join(P::Step::TimeManager, {.save = [&] {
                // Leaving during a phase: the later step is skipped.
                P::Leave(P::Step::DayManager);
                ran.push_back("time");
            }});
    P::Run(P::Phase::Save);
    EXPECT_EQ(ran, (std::vector<std::string>{"time"}));
    P::Join(P::Step::DayManager, {.save = [&] { ran.push_back("second"); }});
    // Its callback would otherwise take DayManager out again.
    P::Leave(P::Step::TimeManager);
    P::Run(P::Phase::Save);
    EXPECT_EQ(ran, (std::vector<std::string>{"time", "second"}));
}

}  // namespace
