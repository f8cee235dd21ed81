#pragma once
// The command line of misesaki and the two ways the program runs.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct Options {
    std::optional<std::filesystem::path> save;  // --save PATH (default: the data folder's save.db)
    std::optional<float> scale;                 // --scale F: window size factor
    bool dev = false;                           // --dev: development-build behaviour
    bool headless = false;                      // --headless
    std::optional<std::string> script;          // --script FILE, "-" for standard input
    std::optional<std::uint32_t> seed;          // --seed N
    std::optional<std::filesystem::path> scenes;  // --scenes DIR: another scene folder
    std::optional<std::filesystem::path> data;    // --data DIR: another design data folder
    bool help = false;                            // --help
};

struct OptionsError {
    std::string message;  // one line, without the program name
};

// Reads argv[1..]; a wrong argument gives an OptionsError.
std::variant<Options, OptionsError> ParseOptions(const std::vector<std::string>& args);
// What --help prints.
std::string UsageText();
// Points the game at --data when given; an error line when the data folder
// it would read holds no tables.
std::optional<std::string> UseDataFolder(const Options& options);

// The headless runner (app/headless.cpp): runs the script; returns the exit code.
int RunHeadless(const Options& options);
// The window (app/window.cpp): plays in a window; returns the exit code.
int RunWindow(const Options& options);
