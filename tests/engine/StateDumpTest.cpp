/*
 * Checks that sections registered by name each add fields to one JSON dump, built on request. The
 * registry is shared by static calls, so the fixture removes the names used here after each test.
 */
#include "engine/StateDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

class StateDumpTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Names that a test did not register are passed too, so Unregister has to accept unknown
        // ones.
        for (const char* name : {"a", "b", "broken"}) StateDump::Unregister(name);
    }
};

TEST_F(StateDumpTest, SectionsAddTheirFieldsInOrderAndCanBeReplaced) {
    StateDump::Register("a", [](StateDump::Json& d) { d["coins"] = 1; });
    StateDump::Register("b", [](StateDump::Json& d) { d["day"] = 2; });
    StateDump::Register("a", [](StateDump::Json& d) { d["coins"] = 3; });
    const StateDump::Json dump = StateDump::Build();
    EXPECT_EQ(dump["coins"], 3);
    EXPECT_EQ(dump["day"], 2);
    auto coins = std::find_if(dump.items().begin(), dump.items().end(),
                              [](const auto& item) { return item.key() == "coins"; });
    EXPECT_EQ(coins, dump.items().begin()) << "a kept its place before b";

    StateDump::Unregister("a");
    EXPECT_FALSE(StateDump::IsRegistered("a"));
    EXPECT_FALSE(StateDump::Build().contains("coins"));
}

TEST_F(StateDumpTest, AFailingSectionIsReportedAndTheOthersStillRun) {
    StateDump::Register("broken", [](StateDump::Json&) { throw std::runtime_error("no table"); });
    StateDump::Register("b", [](StateDump::Json& d) { d["day"] = 2; });
    const StateDump::Json dump = StateDump::Build();
    EXPECT_EQ(dump["day"], 2);
    // The text is the section's name, a colon and the exception's message; Build itself does not
    // throw.
    EXPECT_EQ(dump["errors"], StateDump::Json::array({"broken: no table"}));
}

}  // namespace
}  // namespace engine
