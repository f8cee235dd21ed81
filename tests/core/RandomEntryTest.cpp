/*
 * Checks a weighted random picker, both by handing it fixed numbers and by drawing from it under
 * many seeds. Each test calls Init before adding entries, and some call it again to start over
 * with an empty list. Weights decide the share of the number range an entry gets, and -1 is the
 * answer when no entry can be drawn.
 */
#include "core/RandomEntry.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"

namespace {

struct Draw {
    long long r;
    int id;
};

class RandomEntryWalk : public testing::TestWithParam<Draw> {};

// With weights 1, 0 and 3 the total is 4: 0 lands on id 7, 1 to 3 on id 8, and 4 is past the end.
TEST_P(RandomEntryWalk, TheDrawnNumberPicksByRunningTotal) {
    RandomEntry picker;
    picker.Init();
    picker.Add(7, 1);
    picker.Add(9, 0);  // never drawn while some weight is positive
    picker.Add(8, 3);
    EXPECT_EQ(picker.IdAt(GetParam().r), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(Weights, RandomEntryWalk,
                         testing::Values(Draw{0, 7}, Draw{1, 8}, Draw{2, 8}, Draw{3, 8},
                                         Draw{4, -1}));

TEST(RandomEntry, GetDrawsOnlyIdsWithWeight) {
    RandomEntry picker;
    picker.Init();
    picker.Add(1, 0);
    picker.Add(2, 5);
    picker.Add(3, 0);
    std::set<int> drawn;
    // Fixed seeds make the fifty draws repeatable.
    for (int seed = 1; seed <= 50; ++seed) {
        engine::Random::InitState(seed);
        drawn.insert(picker.Get());
    }
    EXPECT_EQ(drawn, std::set<int>{2});
}

TEST(RandomEntry, NothingToDrawGivesMinusOne) {
    RandomEntry picker;
    picker.Init();
    EXPECT_EQ(picker.Get(), -1);
    picker.Add(4, 0);
    picker.Add(5, 0);
    EXPECT_EQ(picker.Get(), -1);
    picker.Init();
    // A negative weight alone counts as nothing to draw.
    picker.Add(6, -2);
    EXPECT_EQ(picker.Get(), -1);
}

TEST(RandomEntry, DeleteRemovesOnlyTheFirstEntryOfAnId) {
    RandomEntry picker;
    picker.Init();
    picker.Add(5, 1);
    picker.Add(6, 1);
    picker.Add(5, 2);
    picker.Delete(5);
    ASSERT_EQ(picker.Count(), 2);
    EXPECT_EQ(picker.entries()[0].id, 6);
    EXPECT_EQ(picker.entries()[1].weight, 2);
    EXPECT_TRUE(picker.isExist(5));
    picker.Delete(42);  // absent: nothing happens
    EXPECT_EQ(picker.Count(), 2);
    picker.Init();
    EXPECT_TRUE(picker.isEmpty());
}

}  // namespace
