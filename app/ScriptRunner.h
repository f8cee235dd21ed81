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
#include <utility>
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

    // Each command's usage ("wait S") and what it does, for --help; a help
    // of several lines holds line breaks.
    static std::vector<std::pair<std::string, std::string>> CommandHelp();

  private:
    // Thrown by a command to end the run with a code.
    struct Stop {
        int code;
        std::string message;
    };

    // A command line split: its words (the command first) and the text.
    struct Call {
        std::vector<std::string> words;
        std::string line;
        // The text after the command and the first n arguments.
        std::string Rest(int n) const;
    };
    // One script command: its name, arguments as shown in usage, how many
    // words it takes after its name (max -1: any), what --help says, and
    // what it does.
    struct Command {
        const char* name;
        const char* args;
        size_t minArgs;
        int maxArgs;
        const char* help;
        void (*run)(ScriptRunner& runner, const Call& call);
    };
    static const std::vector<Command>& Commands();

    void Execute(const std::string& line);
    void Expect(const std::vector<std::string>& words, const std::string& value);
    [[noreturn]] static void Fail(const std::string& message);

    GameDriver& driver_;
    std::ostream& out_;
    std::ostream& err_;
    Screenshot screenshot_;
};
