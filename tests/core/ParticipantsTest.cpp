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
    ParticipantsTest() { LeaveAll(); }
    ~ParticipantsTest() override {
        LeaveAll();
        CoreComponents::Register();
    }
    static void LeaveAll() {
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
        EXPECT_FALSE(P::Joined(c.step)) << P::Name(c.step);
    }
}

// A failing load costs its own step only: the later steps load, and the
// failed one is left out of the saves (its keys stay as the store holds them)
// until a load of it succeeds.
TEST_F(ParticipantsTest, AFailingLoadCostsOnlyItsOwnStepAndItsSave) {
    std::vector<std::string> ran;
    P::Join(P::Step::TimeManager,
            {.load = [&] { ran.push_back("time"); }, .save = [&] { ran.push_back("save time"); }});
    P::Join(P::Step::GameManager, {.load = [&] { throw std::runtime_error("broken save"); },
                                   .save = [&] { ran.push_back("save game"); }});
    P::Join(P::Step::DayManager,
            {.load = [&] { ran.push_back("day"); }, .save = [&] { ran.push_back("save day"); }});
    P::Join(P::Step::CoinsInFlight, {.beforeSave = [] {}});

    EXPECT_NO_THROW(P::Run(P::Phase::Load));
    EXPECT_EQ(ran, (std::vector<std::string>{"time", "day"}));
    EXPECT_TRUE(P::Loaded(P::Step::TimeManager));
    EXPECT_FALSE(P::Loaded(P::Step::GameManager));
    EXPECT_TRUE(P::Loaded(P::Step::DayManager));
    // Nothing to load: nothing to wait for.
    EXPECT_TRUE(P::Loaded(P::Step::CoinsInFlight));
    ran.clear();
    P::Run(P::Phase::Save);
    EXPECT_EQ(ran, (std::vector<std::string>{"save time", "save day"}));

    // A load that then succeeds counts again, and saves again.
    P::Join(P::Step::GameManager, {.load = [] {}, .save = [&] { ran.push_back("save game"); }});
    P::Run(P::Phase::Load);
    EXPECT_TRUE(P::Loaded(P::Step::GameManager));
    ran.clear();
    P::Run(P::Phase::Save);
    EXPECT_EQ(ran, (std::vector<std::string>{"save time", "save game", "save day"}));
}

TEST_F(ParticipantsTest, AFailingCreditOfTheTimeAwayLetsTheOthersCredit) {
    std::vector<std::string> ran;
    P::Join(P::Step::TimeManager, {.resume = [&] { throw std::runtime_error("bad stamp"); }});
    P::Join(P::Step::DayManager, {.resume = [&] { ran.push_back("day"); }});
    EXPECT_NO_THROW(P::Run(P::Phase::Resume));
    EXPECT_EQ(ran, std::vector<std::string>{"day"});
}

TEST_F(ParticipantsTest, JoiningAgainReplacesAndLeavingTakesTheStepOut) {
    std::vector<std::string> ran;
    P::Join(P::Step::DayManager, {.save = [&] { ran.push_back("first"); }});
    P::Join(P::Step::DayManager, {.save = [&] { ran.push_back("second"); }});
    P::Join(P::Step::TimeManager, {.save = [&] {
                // Leaving during a phase: the later step is skipped.
                P::Leave(P::Step::DayManager);
                ran.push_back("time");
            }});
    P::Run(P::Phase::Save);
    EXPECT_EQ(ran, (std::vector<std::string>{"time"}));
    P::Join(P::Step::DayManager, {.save = [&] { ran.push_back("second"); }});
    P::Leave(P::Step::TimeManager);
    P::Run(P::Phase::Save);
    EXPECT_EQ(ran, (std::vector<std::string>{"time", "second"}));
}

}  // namespace
