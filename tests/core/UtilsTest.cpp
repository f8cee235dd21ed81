/*
 * Checks small helpers that fill numbered placeholders in texts, pick the smallest element of a
 * list and handle objects that may be null. The text and list tests need no scene; the object
 * tests run in one.
 */
#include "core/Utils.h"

#include <gtest/gtest.h>

#include "CoreScene.h"
#include "engine/Ref.h"

namespace {

struct Replacement {
    const char* text;
    std::vector<std::string> values;
    const char* expected;
};

class UtilsReplaceString : public testing::TestWithParam<Replacement> {};

TEST_P(UtilsReplaceString, FillsPlaceholdersInOrder) {
    const Replacement& c = GetParam();
    EXPECT_EQ(Utils::ReplaceString(c.text, c.values), c.expected);
}

// Values are put in one after another, each replacing all of its placeholders, and a placeholder
// without a value stays visible. In the third case "[p1]!" becomes "<[p2]>!" and then "<x>!". In
// the last one 10 and 1 are written side by side, giving 101.
INSTANTIATE_TEST_SUITE_P(
    Cases, UtilsReplaceString,
    testing::Values(Replacement{"[p1]枚と[p1]枚", {"12"}, "12枚と12枚"},
                    Replacement{"あと[p1]枚", {}, "あと[p1]枚"},
                    Replacement{"[p2]と[p1]", {"A", "B"}, "BとA"},
                    // the first value brings a placeholder that the second fills
                    Replacement{"[p1]!", {"<[p2]>", "x"}, "<x>!"},
                    // "[p1]" is not a part of "[p10]"
                    Replacement{
                        "[p10][p1]", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "101"}));

TEST(Utils, ReplaceStringWritesNumbersAsTheTextsShowThem) {
    // The float has no trailing zeros and the bool starts with a capital.
    EXPECT_EQ(Utils::ReplaceString("[p1]/[p2]/[p3]", 300, 1.5f, true), "300/1.5/True");
}

TEST(Utils, FindMinReturnsTheFirstOfTheSmallest) {
    struct Entry {
        int value;
        char label;
    };
    // Two entries share the value 10; the label shows which of them was returned.
    std::vector<Entry> entries = {{30, 'a'}, {10, 'b'}, {10, 'c'}};
    EXPECT_EQ(Utils::FindMin(entries, [](const Entry& e) { return e.value; }).label, 'b');
    std::vector<int> empty;
    // An empty list has no smallest element to return, so the call throws.
    EXPECT_THROW(Utils::FindMin(empty, [](int v) { return v; }), DataError);
}

using UtilsObjects = CoreScene;

TEST_F(UtilsObjects, MissingObjectsAreIgnored) {
    Utils::SetActiveOnce(nullptr, true);
    Utils::SafeDestroy(nullptr);
    Utils::SafeDestroyImmediate(nullptr);
    auto* object = engine::GameObject::Create("Panel");
    Utils::SetActiveOnce(object, false);
    EXPECT_FALSE(object->activeSelf());
    // The Ref notices that the object is gone, whereas the plain pointer must not be used after
    // the destroy call.
    engine::Ref<engine::GameObject> ref(object);
    Utils::SafeDestroyImmediate(object);
    EXPECT_FALSE(ref);
}

}  // namespace
