/*
 * Runs whole command scripts through ScriptRunner and checks the returned code together with the
 * text left in the two streams. The helper run() gives each script its own GameHarness, so no
 * launched scene is handed from one script to the next. Two tests look closely at a tap and at the
 * JSON of dump. The table-driven ScriptOutcomes suite then feeds in short scripts that pair one
 * situation with one code and one part of the message.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/GameHarness.h"

namespace {

// The path is built by joining two string literals, so the macro must expand to a quoted string.
const std::filesystem::path kScenes = MISESAKI_SOURCE_DIR "/tests/data/scenes";

struct Result {
    int code;
    std::string out;
    std::string err;
};

// The runner is declared after the harness and the output streams it works with, so it is
// destroyed before them. The texts are copied out once Run has returned.
Result run(const std::string& script) {
    GameHarness game(kScenes);
    std::ostringstream out, err;
    ScriptRunner runner(game.driver(), out, err);
    std::istringstream in(script);
    const int code = runner.Run(in);
    return {code, out.str(), err.str()};
}

TEST(ScriptRunner, TapsThroughTheRealInputPathAndChecksTheEffect) {
    // The script also covers a comment, a blank line and a command with spaces around it, none of
    // which may disturb the run. In a JSON pointer ~1 stands for a slash inside a key, so
    // Canvas~1Panel looks up the object "Canvas/Panel". The same value is expected before and
    // after the tap, which proves that the tap made the difference.
    Result r =
        run("# the close button hides the panel\n"
            "\n"
            "   launch button_panel   \n"
            "expect /objects/Canvas~1Panel/active == true\n"
            "tap Canvas/BUTTON_close\n"
            "expect /objects/Canvas~1Panel/active == false\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

TEST(ScriptRunner, DumpPrintsOneLineOfJsonPerCommand) {
    // The first dump comes before launch, because the state must be readable while no app is
    // running.
    Result r = run("dump\nlaunch button_panel\nframes 2\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::string before, after, extra;
    std::getline(lines, before);
    std::getline(lines, after);
    // A third read has to fail, otherwise a dump was spread over several lines.
    EXPECT_FALSE(std::getline(lines, extra));
    EXPECT_EQ(nlohmann::json::parse(before)["running"], false);
    const auto state = nlohmann::json::parse(after);
    EXPECT_EQ(state["scene"], "button_panel");
    // The script asks for two frames and the count is 3, so one frame was already counted before
    // the frames command.
    EXPECT_EQ(state["engine"]["frameCount"], 3);
    EXPECT_EQ(state["objects"]["Canvas/BUTTON_close"]["activeInHierarchy"], true);
}

struct ScriptCase {
    const char* script;
    // 0 means that every command went through, 1 that an expect compared its value and did not
    // hold, and 2 that a command was unknown, malformed or impossible at that point. "expect
    // /sceneCount != 1" therefore gives 1, but "expect /scene ~= x" gives 2.
    int code;
    const char* err;  // a part of what must be reported
};

class ScriptOutcomes : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptOutcomes, EndWithTheRightCodeAndSayWhy) {
    const ScriptCase& c = GetParam();
    Result r = run(c.script);
    EXPECT_EQ(r.code, c.code) << c.script << "\n" << r.err;
    // Only a part of the message is searched for, so a case pins the line number only where its
    // text includes it.
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.script << "\n" << r.err;
}

constexpr const char* L = "launch button_panel\n";

INSTANTIATE_TEST_SUITE_P(
    Errors, ScriptOutcomes,
    ::testing::Values(
        ScriptCase{"launch button_panel\nfly away\n", 2, "line 2: unknown command: fly"},
        ScriptCase{"# note\nframes 1\n", 2, "line 2: frames: the app is not running"},
        ScriptCase{"launch nowhere\n", 2, "line 1: launch: the scene \"nowhere\" cannot be loaded"},
        ScriptCase{"launch button_panel\nlaunch\n", 2, "line 2: launch: the app is running"},
        ScriptCase{"launch button_panel\nframes two\n", 2, "line 2: frames: not a whole number"},
        ScriptCase{"launch button_panel\nframes -1\n", 2, "frames: not a whole number"},
        ScriptCase{"launch button_panel\nwait -1\n", 2, "wait: the seconds must be 0 or more"},
        ScriptCase{"launch button_panel\nwait 1s\n", 2, "wait: not a number: 1s"},
        ScriptCase{"launch button_panel\npress 10\n", 2, "usage: press X Y"},
        ScriptCase{"launch button_panel\nseed 1 2\n", 2, "usage: seed N"},
        ScriptCase{"launch button_panel\ntap Canvas/Nothing\n", 2,
                   "line 2: no active object \"Canvas/Nothing\""},
        ScriptCase{"launch button_panel\ntap Canvas/BUTTON_close\ntap Canvas/Panel\n", 2,
                   "line 3: no active object \"Canvas/Panel\""},
        ScriptCase{"launch button_panel\nexpect scene == x\n", 2, "bad JSON pointer scene"},
        ScriptCase{"launch button_panel\nexpect /scene ~= x\n", 2, "unknown comparison ~="},
        ScriptCase{"launch button_panel\nexpect /scene ==\n", 2, "usage: expect"},
        ScriptCase{"screenshot shot.png\n", 2, "screenshot: offscreen drawing is not available"},
        ScriptCase{"launch button_panel\nquit\nquit\n", 2,
                   "line 3: quit: the app is not running"}));

// Every comparison on numbers, strings and bools, right and wrong.
INSTANTIATE_TEST_SUITE_P(
    Expectations, ScriptOutcomes,
    ::testing::Values(
        ScriptCase{"launch button_panel\nexpect /sceneCount == 1\n", 0, ""},
        ScriptCase{"launch button_panel\nexpect /sceneCount != 1\n", 1,
                   "line 2: expect failed: /sceneCount is 1, expected != 1"},
        ScriptCase{"launch button_panel\nexpect /sceneCount < 2\n", 0, ""},
        ScriptCase{"launch button_panel\nexpect /sceneCount <= 0\n", 1, "is 1"},
        ScriptCase{"launch button_panel\nexpect /sceneCount > 0.5\n", 0, ""},
        ScriptCase{"launch button_panel\nexpect /sceneCount >= 1.0\n", 0, ""},
        ScriptCase{"launch button_panel\nexpect /scene == button_panel\n", 0, ""},
        ScriptCase{"launch button_panel\nexpect /scene == \"button_panel\"\n", 0, ""},
        ScriptCase{"launch button_panel\nexpect /scene < zzz\n", 0, ""},
        ScriptCase{"launch button_panel\nexpect /scene == top\n", 1,
                   "is \"button_panel\", expected == \"top\""},
        ScriptCase{"launch button_panel\nexpect /scene > 1\n", 1, "(cannot be ordered)"},
        ScriptCase{"launch button_panel\nexpect /running == true\n", 0, ""},
        ScriptCase{"launch button_panel\nexpect /running > false\n", 0, ""},
        ScriptCase{"launch button_panel\nexpect /running == 1\n", 1, "is true, expected == 1"},
        ScriptCase{"launch button_panel\nexpect /coins == 5\n", 1,
                   "/coins is absent, expected == 5"},
        ScriptCase{"expect /running == false\n", 0, ""}));

}  // namespace
