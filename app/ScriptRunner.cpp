/*
 * Runs a script of commands against a GameDriver and stops at the first failure with an exit code.
 * Run trims each line, skips blanks and comments and hands the rest to Execute, which splits it
 * into words, looks the command up in the table, checks the argument count and calls the command's
 * function. Failures travel up as exceptions: Stop carries its own exit code, other standard
 * exceptions count as script errors, and Run prints either with the line number. Expect compares
 * one value of the driver's state dump and alone uses the code for a failed check.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>

#include "ui/DebugActions.h"

namespace {

using Json = engine::StateDump::Json;

// The \r in the set lets scripts with Windows line ends run. Once a first non-blank character is
// found, the search for the last one cannot fail.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    // Runs of blanks give no empty words, and quotes mean nothing here: a path with a space
    // becomes two words. Commands whose text may hold spaces therefore take it from Call::Rest.
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The text after the first n words of a line.
std::string restAfter(const std::string& line, int n) {
    // Each round skips blanks and then a word. For "tap  Canvas/A B" and n = 1, pos goes to 0 and
    // then 3, and the trimmed rest is "Canvas/A B", with its inner blanks kept. A line that ends
    // with the nth word, or sooner, gives "".
    size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    return trim(line.substr(pos));
}

}  // namespace

ScriptRunner::ScriptRunner(GameDriver& driver, std::ostream& out, std::ostream& err)
    : driver_(driver), out_(out), err_(err) {}

void ScriptRunner::Fail(const std::string& message) {
    // Does not return, so code after a failed check can rely on what was checked.
    throw Stop{kScriptError, message};
}

int ScriptRunner::Run(std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments count too, so the number in a message matches the line in the
        // script.
        ++number;
        line = trim(line);
        // A # starts a comment only as the first character of the trimmed line; further on it
        // belongs to an argument.
        if (line.empty() || line[0] == '#') continue;
        try {
            Execute(line);
        } catch (const Stop& stop) {
            err_ << "line " << number << ": " << stop.message << std::endl;
            return stop.code;
        } catch (const std::exception& e) {
            // Errors from the driver arrive here, since DriverError is a std::runtime_error.
            err_ << "line " << number << ": " << e.what() << std::endl;
            return kScriptError;
        }
        // Flushed after each command, so a program that feeds lines through a pipe can read the
        // answer before it sends the next one.
        out_.flush();
    }
    return kDone;
}

namespace {

double number(const std::string& word, const char* command) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "1.5s" is refused. from_chars also reads "inf" and "nan",
    // which isfinite then turns away. Execute turns the exception into a script error.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw std::invalid_argument(std::string(command) + ": not a number: " + word);
    }
    return value;
}

long long whole(const std::string& word, const char* command, long long min, long long max) {
    long long value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Both bounds are included. "3.0" is refused because reading stops at the point, and a number
    // too large for long long sets ec.
    if (ec != std::errc() || end != word.data() + word.size() || value < min || value > max) {
        throw std::invalid_argument(std::string(command) + ": not a whole number from " +
                                    std::to_string(min) + " to " + std::to_string(max) + ": " +
                                    word);
    }
    return value;
}

engine::Vector2 point(const std::vector<std::string>& words, const char* command) {
    // Reads words[1] and words[2] unchecked; the minimum of two arguments in the table entries
    // makes sure they exist.
    return {static_cast<float>(number(words[1], command)),
            static_cast<float>(number(words[2], command))};
}

}  // namespace

std::string ScriptRunner::Call::Rest(int n) const {
    // The command name counts as a word, hence n + 1: Rest(0) is everything after the name, and
    // Rest(2) in expect is everything after the operator.
    return restAfter(line, n + 1);
}

const std::vector<ScriptRunner::Command>& ScriptRunner::Commands() {
    using R = ScriptRunner;
    // Built once, at the first call. The functions capture nothing and get the runner as a
    // parameter, so one table serves every runner. The two numbers are the fewest and the most
    // arguments, with -1 for no upper limit, which lets a path or a value contain spaces.
    static const std::vector<Command> table = {
        {"launch", "[SCENE]", 0, -1,
         "starts the app from the title and taps through to the\n"
         "game; with SCENE, starts that scene directly (\"main\":\n"
         "the game, \"top\": the title as a player first sees it)",
         [](R& r, const Call& c) {
             const std::string scene = c.Rest(0);
             if (scene.empty()) {
                 r.driver_.LaunchFromTitle();
             } else {
                 r.driver_.Launch(scene);
             }
         }},
        {"tour", "on|off", 1, 1,
         "whether a first start at the next launch runs the help\n"
         "and the guided tour, as the window game does (off)",
         [](R& r, const Call& c) {
             // Checked by word, so that a slip such as "On" is an error and does not silently mean
             // off.
             if (c.words[1] != "on" && c.words[1] != "off") Fail("usage: tour on|off");
             r.driver_.SetFirstStartTour(c.words[1] == "on");
         }},
        {"wait", "S", 1, 1, "runs frames for S seconds of game time",
         [](R& r, const Call& c) { r.driver_.Wait(number(c.words[1], "wait")); }},
        {"frames", "N", 1, 1, "runs N frames",
         [](R& r, const Call& c) {
             // The upper limit fits an int, so the cast loses nothing; story and replay pass
             // limits that fit as well.
             r.driver_.Frames(static_cast<int>(whole(c.words[1], "frames", 0, 100'000'000)));
         }},
        {"tap", "PATH", 1, -1,
         "presses and releases at the centre of an active object\n"
         "(\"Canvas/Panel/BUTTON_ok\"), a frame after each",
         [](R& r, const Call& c) { r.driver_.Tap(c.Rest(0)); }},
        {"press", "X Y", 2, 2,
         "a pointer press at a point of the 640 x 1136 design\n"
         "canvas (origin at the centre, y up), then one frame",
         [](R& r, const Call& c) { r.driver_.Press(point(c.words, "press")); }},
        {"release", "X Y", 2, 2, "a pointer release there, then one frame",
         [](R& r, const Call& c) { r.driver_.Release(point(c.words, "release")); }},
        {"move", "X Y", 2, 2, "the pointer moves there, then one frame",
         [](R& r, const Call& c) { r.driver_.Move(point(c.words, "move")); }},
        {"back", "", 0, 0, "the back key is pressed and released",
         [](R& r, const Call&) { r.driver_.Back(); }},
        {"away", "S", 1, 1,
         "the app goes to the background, the wall clock moves\nS seconds, the app returns",
         [](R& r, const Call& c) { r.driver_.Away(number(c.words[1], "away")); }},
        {"clock", "S", 1, 1, "the wall clock moves S seconds",
         [](R& r, const Call& c) { r.driver_.AdvanceClock(number(c.words[1], "clock")); }},
        {"quit", "", 0, 0,
         "the app quits as the platform quits it (it saves);\nlaunch starts it again",
         [](R& r, const Call&) { r.driver_.Quit(); }},
        {"seed", "N", 1, 1, "seeds the random numbers",
         [](R& r, const Call& c) {
             r.driver_.Seed(static_cast<std::uint32_t>(
                 whole(c.words[1], "seed", 0, std::numeric_limits<std::uint32_t>::max())));
         }},
        {"screenshot", "FILE", 1, -1, "draws the current frame into a PNG",
         [](R& r, const Call& c) {
             // The drawing hook may be unset, in which case the command fails with a message.
             if (!r.screenshot_) Fail("screenshot: offscreen drawing is not available yet");
             r.screenshot_(c.Rest(0));
         }},
        {"story", "ROW [again]", 1, 2,
         "plays the conversation of an event row on the story\n"
         "screen, as after an outing (again: as read again)",
         [](R& r, const Call& c) {
             // Three words are the name, the row and "again". The table allows no more than that,
             // so the size alone serves as the flag below.
             if (c.words.size() == 3 && c.words[2] != "again") Fail("usage: story ROW [again]");
             r.driver_.OpenStory(static_cast<int>(whole(c.words[1], "story", 0, 1'000'000)),
                                 c.words.size() == 3);
         }},
        {"debug", "ACTION [ARGS]", 1, -1,
         "a development tool (--dev starts only); debug help\n"
         "lists the actions",
         [](R& r, const Call& c) {
             if (!DebugActions::Enabled()) Fail("debug: only in a development start (--dev)");
             if (!r.driver_.running()) Fail("debug: the app is not running (launch first)");
             try {
                 // Drops the word "debug", so that the action's name comes first.
                 const std::vector<std::string> words(c.words.begin() + 1, c.words.end());
                 r.out_ << DebugActions::Run(words) << '\n';
             } catch (const DebugActionError& e) {
                 Fail("debug " + c.Rest(0) + ": " + e.what());
             }
         }},
        {"replay", "ID", 1, 1,
         "plays ending ID again (0 good, 1 normal), as the\n"
         "character detail does",
         [](R& r, const Call& c) {
             r.driver_.ReplayEnding(static_cast<int>(whole(c.words[1], "replay", 0, 1)));
         }},
        {"dump", "", 0, 0, "prints the state as one line of JSON",
         [](R& r, const Call&) { r.out_ << r.driver_.Dump().dump() << '\n'; }},
        {"expect", "PTR OP VALUE", 3, -1,
         "checks the value at a JSON pointer of the dump\n"
         "(/scene, /objects/Canvas~1Panel/active: ~1 is a / in a\n"
         "name) with == != < <= > >=; VALUE is a number, true,\n"
         "false, null, \"text\" or a bare word",
         [](R& r, const Call& c) { r.Expect(c.words, c.Rest(2)); }},
    };
    return table;
}

std::vector<std::pair<std::string, std::string>> ScriptRunner::CommandHelp() {
    std::vector<std::pair<std::string, std::string>> help;
    for (const Command& command : Commands()) {
        // *command.args looks at the first character, so a command without arguments gets no
        // trailing space: "back", but "wait S".
        help.emplace_back(std::string(command.name) + (*command.args ? " " : "") + command.args,
                          command.help);
    }
    return help;
}

void ScriptRunner::Execute(const std::string& line) {
    const Call call{split(line), line};
    // The line must hold at least one word; Run makes sure of that by skipping blank lines.
    const std::string& name = call.words[0];
    const auto& commands = Commands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const Command& c) { return name == c.name; });
    if (command == commands.end()) Fail("unknown command: " + name);
    const size_t args = call.words.size() - 1;
    // "press 10" has one argument where two are needed, so it fails with "usage: press X Y" before
    // the command's function runs and reads words that do not exist.
    if (args < command->minArgs ||
        (command->maxArgs >= 0 && args > static_cast<size_t>(command->maxArgs))) {
        Fail("usage: " + name + (*command->args ? " " : "") + command->args);
    }
    try {
        command->run(*this, call);
    } catch (const std::invalid_argument& e) {
        Fail(e.what());
    }
}

namespace {

// A number, true, false, null or "text" as JSON; anything else is a bare word.
Json parseValue(const std::string& text) {
    // With false as the last argument a parse error gives a discarded value instead of an
    // exception. So 12 is a number, "12" in quotes is a string, and main, which is not JSON,
    // becomes the string "main".
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json(text) : value;
}

// <0, 0, >0 when both sides can be ordered; nullopt when they cannot.
std::optional<int> order(const Json& a, const Json& b) {
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    // Whole numbers are compared as integers because a double cannot tell neighbours above 2^53
    // apart: 9007199254740993 would equal 9007199254740992. Large values such as clockTicks need
    // this.
    if (a.is_number_integer() && b.is_number_integer()) {
        return sign(a.get<long long>(), b.get<long long>());
    }
    // Reached when at least one side has a fraction or exponent, so 1 and 1.0 count as equal.
    if (a.is_number() && b.is_number()) return sign(a.get<double>(), b.get<double>());
    if (a.is_string() && b.is_string()) return sign(a.get<std::string>(), b.get<std::string>());
    if (a.is_boolean() && b.is_boolean()) return sign(a.get<bool>(), b.get<bool>());
    if (a.is_null() && b.is_null()) return 0;
    // Arrays, objects and values of different kinds, such as true and 1, have no order.
    return std::nullopt;
}

}  // namespace

void ScriptRunner::Expect(const std::vector<std::string>& words, const std::string& text) {
    const std::string& pointerText = words[1];
    const std::string& op = words[2];
    static const std::vector<std::string> ops = {"==", "!=", "<", "<=", ">", ">="};
    if (std::find(ops.begin(), ops.end(), op) == ops.end()) {
        Fail("expect: unknown comparison " + op + " (== != < <= > >=)");
    }
    Json::json_pointer pointer;
    try {
        // A malformed pointer is a mistake in the script and gives the script error code, while a
        // well-formed one that finds nothing is a failed check.
        pointer = Json::json_pointer(pointerText);
    } catch (const Json::exception&) {
        Fail("expect: bad JSON pointer " + pointerText + " (it starts with / and escapes / as ~1)");
    }
    const Json expected = parseValue(text);
    // Taken once, so that the test and the message describe the same state.
    const Json dump = driver_.Dump();
    // Tested first because at() throws on a missing value. An absent value fails with every
    // operator, != included.
    if (!dump.contains(pointer)) {
        throw Stop{kExpectFailed, "expect failed: " + pointerText + " is absent, expected " + op +
                                      " " + expected.dump()};
    }
    const Json& actual = dump.at(pointer);
    const std::optional<int> o = order(actual, expected);
    bool ok = false;
    // Without an order, == and != fall back to JSON equality, so arrays, objects and mixed kinds
    // can still be compared. The four ordering operators fail in that case.
    if (op == "==") ok = o ? *o == 0 : actual == expected;
    if (op == "!=") ok = o ? *o != 0 : actual != expected;
    if (op == "<") ok = o && *o < 0;
    if (op == "<=") ok = o && *o <= 0;
    if (op == ">") ok = o && *o > 0;
    if (op == ">=") ok = o && *o >= 0;
    if (!ok) {
        throw Stop{kExpectFailed,
                   "expect failed: " + pointerText + " is " + actual.dump() + ", expected " + op +
                       " " + expected.dump() +
                       (o || op == "==" || op == "!=" ? "" : " (cannot be ordered)")};
    }
}
