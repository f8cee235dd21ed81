/*
 * Tests ParseOptions, which turns the command line's arguments into either Options or an
 * OptionsError. The first tests take accepted command lines and check the fields; BadOptions runs
 * once for each listed case and checks the wording of the refusal.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

// Lets a test write its arguments as a braced list, without the program's name in front.
std::variant<Options, OptionsError> parse(std::vector<std::string> args) {
    return ParseOptions(args);
}

TEST(Options, ReadsEveryOption) {
    auto parsed =
        parse({"--headless", "--save", "/tmp/s.db", "--script", "-", "--seed", "42", "--scale",
               "0.5", "--dev", "--scenes", "tests/data/scenes", "--data", "/opt/data"});
    // The message part is evaluated only when the check fails, and then the variant holds the
    // OptionsError that std::get asks for.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<OptionsError>(parsed).message;
    const Options& o = std::get<Options>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.dev);
    EXPECT_EQ(o.save, std::filesystem::path("/tmp/s.db"));
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.seed, 42u);
    // 0.5 is exact in binary, so comparing with equality works.
    EXPECT_EQ(o.scale, 0.5f);
    EXPECT_EQ(o.scenes, std::filesystem::path("tests/data/scenes"));
    EXPECT_EQ(o.data, std::filesystem::path("/opt/data"));
}

TEST(Options, NothingMeansTheWindowWithDefaults) {
    const Options o = std::get<Options>(parse({}));
    EXPECT_FALSE(o.headless);
    // Tests for not being given at all, which differs from an empty path or a seed of 0.
    EXPECT_FALSE(o.save);
    EXPECT_FALSE(o.seed);
}

TEST(Options, HelpNeedsNothingElse) {
    // --headless alone is refused, as the last bad case shows; --help lifts that demand for a
    // script.
    EXPECT_TRUE(std::get<Options>(parse({"--headless", "--help"})).help);
}

// mentions is a part of the expected message, not the whole of it.
struct BadCase {
    std::vector<std::string> args;
    std::string mentions;
};

class BadOptions : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, GiveOneClearLine) {
    auto parsed = parse(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<OptionsError>(parsed));
    const std::string& message = std::get<OptionsError>(parsed).message;
    EXPECT_NE(message.find(GetParam().mentions), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
}

// 4294967296 is 2 to the power of 32, one more than 32 unsigned bits hold. "12abc" starts with
// valid digits, so the whole text has to be checked, and "nan" is neither above nor below 0, so a
// check for values up to 0 would miss it. The last two cases show that --script and --headless
// need each other.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    ::testing::Values(BadCase{{"--fullscreen"}, "unknown argument --fullscreen"},
                      BadCase{{"save.db"}, "unknown argument save.db"},
                      BadCase{{"--save"}, "--save needs a value"},
                      BadCase{{"--data"}, "--data needs a value"},
                      BadCase{{"--headless", "--script"}, "--script needs a value"},
                      BadCase{{"--seed", "-1"}, "--seed wants a whole number"},
                      BadCase{{"--seed", "4294967296"}, "--seed wants a whole number"},
                      BadCase{{"--seed", "12abc"}, "--seed wants a whole number"},
                      BadCase{{"--scale", "0"}, "--scale wants a number above 0"},
                      BadCase{{"--scale", "nan"}, "--scale wants a number above 0"},
                      BadCase{{"--script", "a.txt"}, "--script needs --headless"},
                      BadCase{{"--headless"}, "--headless needs --script"}));

}  // namespace
