#pragma once
// Runs a headless script: one command per line (see UsageText in
// app/Options.h), "#" comments and blank lines skipped, each command run as
// soon as its line is read and its output flushed, so another program can
// drive the game step by step through a pipe.
//
// Exit codes: 0 the script ran to its end, 1 an `expect` failed (both sides
// are printed), 2 a script error (unknown command, bad number, missing
// object, bad JSON pointer...), reported with its line number.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/GameDriver.h"

class ScriptRunner {
  public:
    static constexpr int kDone = 0;
    static constexpr int kExpectFailed = 1;
    static constexpr int kScriptError = 2;

    using Screenshot = std::function<void(const std::filesystem::path& file)>;

    ScriptRunner(GameDriver& driver, std::ostream& out, std::ostream& err);

    // Where `screenshot` draws; without one the command is a script error.
    void SetScreenshot(Screenshot screenshot) { screenshot_ = std::move(screenshot); }

    int Run(std::istream& script);

  private:
    // Thrown by a command to end the run with a code.
    struct Stop {
        int code;
        std::string message;
    };

    void Execute(const std::string& line);
    void Expect(const std::vector<std::string>& words, const std::string& value);
    [[noreturn]] static void Fail(const std::string& message);

    GameDriver& driver_;
    std::ostream& out_;
    std::ostream& err_;
    Screenshot screenshot_;
};
