// misesaki: the window game, or with --headless the scripted runner.

#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "app/Options.h"

// Parses the arguments, then lets one runner's return value become the exit code; bad options or a
// data folder error give 2.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ParseOptions(args);
    if (auto* error = std::get_if<OptionsError>(&parsed)) {
        std::cerr << "misesaki: " << error->message << '\n';
        return 2;
    }
    // Cannot throw for an OptionsError, which has returned above.
    const Options& options = std::get<Options>(parsed);
    // Answered before the data folder is set up, so help works without one.
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (auto error = UseDataFolder(options)) {
        std::cerr << "misesaki: " << *error << '\n';
        return 2;
    }
    if (options.headless) return RunHeadless(options);
    return RunWindow(options);
}
