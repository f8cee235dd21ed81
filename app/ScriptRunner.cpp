#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>

namespace {

using Json = engine::StateDump::Json;

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The text after the first n words of a line.
std::string restAfter(const std::string& line, int n) {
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
    throw Stop{kScriptError, message};
}

int ScriptRunner::Run(std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        try {
            Execute(line);
        } catch (const Stop& stop) {
            err_ << "line " << number << ": " << stop.message << std::endl;
            return stop.code;
        } catch (const std::exception& e) {
            err_ << "line " << number << ": " << e.what() << std::endl;
            return kScriptError;
        }
        out_.flush();
    }
    return kDone;
}

namespace {

double number(const std::string& word, const char* command) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw std::invalid_argument(std::string(command) + ": not a number: " + word);
    }
    return value;
}

long long whole(const std::string& word, const char* command, long long min, long long max) {
    long long value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < min || value > max) {
        throw std::invalid_argument(std::string(command) + ": not a whole number from " +
                                    std::to_string(min) + " to " + std::to_string(max) + ": " +
                                    word);
    }
    return value;
}

void wantWords(const std::vector<std::string>& words, size_t count, const char* usage) {
    if (words.size() != count) throw std::invalid_argument(std::string("usage: ") + usage);
}

}  // namespace

void ScriptRunner::Execute(const std::string& line) {
    const std::vector<std::string> words = split(line);
    const std::string& command = words[0];
    try {
        if (command == "launch") {
            const std::string scene = restAfter(line, 1);
            driver_.Launch(scene.empty() ? GameDriver::kGameScene : scene);
        } else if (command == "wait") {
            wantWords(words, 2, "wait SECONDS");
            driver_.Wait(number(words[1], "wait"));
        } else if (command == "frames") {
            wantWords(words, 2, "frames N");
            driver_.Frames(static_cast<int>(whole(words[1], "frames", 0, 100'000'000)));
        } else if (command == "tap") {
            const std::string path = restAfter(line, 1);
            if (path.empty()) Fail("usage: tap PATH");
            driver_.Tap(path);
        } else if (command == "press" || command == "release" || command == "move") {
            wantWords(words, 3, (command + " X Y").c_str());
            const engine::Vector2 point{static_cast<float>(number(words[1], command.c_str())),
                                        static_cast<float>(number(words[2], command.c_str()))};
            if (command == "press") driver_.Press(point);
            if (command == "release") driver_.Release(point);
            if (command == "move") driver_.Move(point);
        } else if (command == "back") {
            wantWords(words, 1, "back");
            driver_.Back();
        } else if (command == "away") {
            wantWords(words, 2, "away SECONDS");
            driver_.Away(number(words[1], "away"));
        } else if (command == "clock") {
            wantWords(words, 2, "clock SECONDS");
            driver_.AdvanceClock(number(words[1], "clock"));
        } else if (command == "quit") {
            wantWords(words, 1, "quit");
            driver_.Quit();
        } else if (command == "seed") {
            wantWords(words, 2, "seed N");
            driver_.Seed(static_cast<std::uint32_t>(
                whole(words[1], "seed", 0, std::numeric_limits<std::uint32_t>::max())));
        } else if (command == "screenshot") {
            const std::string file = restAfter(line, 1);
            if (file.empty()) Fail("usage: screenshot FILE");
            if (!screenshot_) Fail("screenshot: offscreen drawing is not available yet");
            screenshot_(file);
        } else if (command == "story") {
            if (words.size() != 2 && !(words.size() == 3 && words[2] == "again")) {
                Fail("usage: story EVENT_ROW [again]");
            }
            driver_.OpenStory(static_cast<int>(whole(words[1], "story", 0, 1'000'000)),
                              words.size() == 3);
        } else if (command == "dump") {
            wantWords(words, 1, "dump");
            out_ << driver_.Dump().dump() << '\n';
        } else if (command == "expect") {
            if (words.size() < 4) Fail("usage: expect JSON_POINTER OP VALUE");
            Expect(words, restAfter(line, 3));
        } else {
            Fail("unknown command: " + command);
        }
    } catch (const std::invalid_argument& e) {
        Fail(e.what());
    }
}

namespace {

// A number, true, false, null or "text" as JSON; anything else is a bare word.
Json parseValue(const std::string& text) {
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json(text) : value;
}

// <0, 0, >0 when both sides can be ordered; nullopt when they cannot.
std::optional<int> order(const Json& a, const Json& b) {
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (a.is_number_integer() && b.is_number_integer()) {
        return sign(a.get<long long>(), b.get<long long>());
    }
    if (a.is_number() && b.is_number()) return sign(a.get<double>(), b.get<double>());
    if (a.is_string() && b.is_string()) return sign(a.get<std::string>(), b.get<std::string>());
    if (a.is_boolean() && b.is_boolean()) return sign(a.get<bool>(), b.get<bool>());
    if (a.is_null() && b.is_null()) return 0;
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
        pointer = Json::json_pointer(pointerText);
    } catch (const Json::exception&) {
        Fail("expect: bad JSON pointer " + pointerText + " (it starts with / and escapes / as ~1)");
    }
    const Json expected = parseValue(text);
    const Json dump = driver_.Dump();
    if (!dump.contains(pointer)) {
        throw Stop{kExpectFailed, "expect failed: " + pointerText + " is absent, expected " + op +
                                      " " + expected.dump()};
    }
    const Json& actual = dump.at(pointer);
    const std::optional<int> o = order(actual, expected);
    bool ok = false;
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
