// Log lines on their way out: colour tags become terminal colours, or go.

#include "engine/LogText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const std::string kYellow = "\x1b[38;2;255;255;0m";
const std::string kRed = "\x1b[38;2;255;0;0m";
const std::string kDefault = "\x1b[39m";

struct LogCase {
    const char* name;
    std::string line;
    std::string plain;
    std::string terminal;
};

class LogTextTest : public ::testing::TestWithParam<LogCase> {};

TEST_P(LogTextTest, KeepsTheTextAndOnlyTheColourTagsChange) {
    EXPECT_EQ(LogText::Format(GetParam().line, false), GetParam().plain);
    EXPECT_EQ(LogText::Format(GetParam().line, true), GetParam().terminal);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LogTextTest,
    ::testing::Values(LogCase{"Untagged", "LastSave: <none> & 3 < 4", "LastSave: <none> & 3 < 4",
                              "LastSave: <none> & 3 < 4"},
                      LogCase{"Named", "<color=yellow>LastSaveフラグ : True</color>",
                              "LastSaveフラグ : True",
                              kYellow + "LastSaveフラグ : True" + kDefault},
                      LogCase{"HexAndQuoted",
                              "a<color=#FF0000>b</color>c<color=\"#FF000080\">d</color>", "abcd",
                              "a" + kRed + "b" + kDefault + "c" + kRed + "d" + kDefault},
                      // The inner colour ends back in the outer one.
                      LogCase{"Nested", "<color=yellow>x<color=#F00>y</color>z</color>", "xyz",
                              kYellow + "x" + kRed + "y" + kYellow + "z" + kDefault},
                      // What the labels would show as written stays: a stray close, an
                      // unknown colour, a tag never closed by '>'.
                      LogCase{"NotTags", "</color><color=sunset>x</color> <color=red",
                              "</color><color=sunset>x</color> <color=red",
                              "</color><color=sunset>x</color> <color=red"},
                      // A colour left open ends with the line.
                      LogCase{"Unclosed", "<color=red>oops", "oops", kRed + "oops" + kDefault}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
