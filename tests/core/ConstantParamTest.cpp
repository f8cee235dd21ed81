/*
 * Checks how ConstantParam looks up named numbers in a table: whole-number reading, values out of
 * range, missing names and names given twice. Each test hands over its rows through Table() and
 * SetTable before it reads.
 */
#include "core/ConstantParam.h"

#include <gtest/gtest.h>

#include "core/DataError.h"
#include "engine/Debug.h"

namespace {

std::shared_ptr<const Entity_ConstantParam> Table(std::vector<std::pair<std::string, float>> rows) {
    auto table = std::make_shared<Entity_ConstantParam>();
    for (auto& [name, value] : rows) table->list.push_back({name, value, ""});
    return table;
}

struct Truncation {
    float stored;
    int read;
};

class ConstantTruncation : public testing::TestWithParam<Truncation> {};

// Truncation differs from rounding down for negative values: -2.9 reads as -2, not -3.
TEST_P(ConstantTruncation, GetIntValueTruncatesTowardZero) {
    ConstantParam constants;
    constants.SetTable(Table({{"k", GetParam().stored}}));
    EXPECT_EQ(constants.GetIntValue("k"), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Values, ConstantTruncation,
                         testing::Values(Truncation{2.9f, 2}, Truncation{-2.9f, -2},
                                         Truncation{0.5f, 0}, Truncation{-0.5f, 0},
                                         Truncation{99999.0f, 99999}));

TEST(ConstantParam, AValueBeyondTheIntegerRangeIsADataError) {
    ConstantParam constants;
    // 3e9 is above 2147483647, the largest 32-bit int, yet it is a valid float.
    constants.SetTable(Table({{"huge", 3e9f}}));
    EXPECT_FLOAT_EQ(constants.GetValue("huge"), 3e9f);
    EXPECT_THROW(constants.GetIntValue("huge"), DataError);
}

TEST(ConstantParam, AMissingNameFailsInReleaseAndReadsZeroInDevelopment) {
    ConstantParam constants;
    constants.SetTable(Table({{"moneyMax", 10.0f}}));
    engine::Debug::SetDebugBuild(false);
    EXPECT_THROW(constants.GetValue("nothing"), DataError);
    engine::Debug::SetDebugBuild(true);
    EXPECT_EQ(constants.GetIntValue("nothing"), 0);
    // The build flag is shared by the whole process, so it is switched off again for later tests.
    engine::Debug::SetDebugBuild(false);
}

TEST(ConstantParam, ANameGivenTwiceFailsTheDictionaryUntilTheTableIsFixed) {
    ConstantParam constants;
    constants.SetTable(Table({{"a", 1.0f}, {"b", 2.0f}, {"a", 3.0f}}));
    // The name asked for is unique, but the repeated "a" makes every lookup fail. SetTable itself
    // accepts the table.
    EXPECT_THROW(constants.GetValue("b"), DataError);
    EXPECT_THROW(constants.GetValue("b"), DataError);  // tried again, fails again
    constants.SetTable(Table({{"a", 1.0f}, {"b", 2.0f}}));
    EXPECT_FLOAT_EQ(constants.GetValue("b"), 2.0f);
}

}  // namespace
