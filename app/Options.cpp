#include "app/Options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <system_error>

#include "app/ScriptRunner.h"
#include "engine/Paths.h"

namespace {

std::optional<float> parseScale(const std::string& text) {
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0.0f || value > 16.0f) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> parseSeed(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (*end != '\0' || value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// One line of the command line: what it is called, what value it takes
// (none when value is null), what --help says of it, and how it is read; a
// wrong value gives the error to show.
struct Option {
    const char* name;
    const char* value;
    const char* help;
    std::function<std::optional<std::string>(Options&, const std::string&)> set;
};

std::optional<std::string> noError() {
    return std::nullopt;
}

// A path option: its value may not be empty.
template <class Member>
auto pathOption(Member member, const char* name) {
    return [member, name](Options& o, const std::string& v) -> std::optional<std::string> {
        if (v.empty()) return std::string(name) + " needs a value (see --help)";
        o.*member = v;
        return std::nullopt;
    };
}

const std::vector<Option>& optionTable() {
    static const std::vector<Option> table = {
        {"--save", "PATH",
         "the save file (default $XDG_DATA_HOME/misesaki/save.db,\n"
         "else ~/.local/share/misesaki/save.db); its folder is created.\n"
         "Without it --headless plays on a temporary save, deleted\n"
         "at the end",
         pathOption(&Options::save, "--save")},
        {"--scale", "F", "window size factor (the window only)",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             o.scale = parseScale(v);
             if (!o.scale) return "--scale wants a number above 0, got " + v;
             return std::nullopt;
         }},
        {"--dev", nullptr, "development build: diagnostics in the log, debug tools",
         [](Options& o, const std::string&) { return o.dev = true, noError(); }},
        {"--seed", "N", "seeds the random numbers (0 to 4294967295)",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             o.seed = parseSeed(v);
             if (!o.seed) return "--seed wants a whole number from 0 to 4294967295, got " + v;
             return std::nullopt;
         }},
        {"--headless", nullptr, "no window: runs a script of commands, one per line",
         [](Options& o, const std::string&) { return o.headless = true, noError(); }},
        {"--script", "FILE",
         "the script; - reads standard input and runs each command\nas its line arrives",
         pathOption(&Options::script, "--script")},
        {"--data", "DIR",
         "reads the design data (tables, texts, scenes) from DIR\n"
         "instead of the installed one (for designers)",
         pathOption(&Options::data, "--data")},
        {"--scenes", "DIR", "loads scenes from DIR instead of data/scenes (for tests)",
         pathOption(&Options::scenes, "--scenes")},
        {"--help", nullptr, "this text",
         [](Options& o, const std::string&) { return o.help = true, noError(); }},
    };
    return table;
}

const Option* findOption(const std::string& arg) {
    const std::string name = arg == "-h" ? "--help" : arg;
    for (const Option& option : optionTable()) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

// "  NAME    help", the help's further lines under its first.
std::string HelpColumns(const std::string& left, const std::string& help, size_t width) {
    std::string out;
    std::string first = "  " + left;
    first.resize(std::max(first.size() + 1, width), ' ');
    size_t start = 0;
    bool firstLine = true;
    do {
        const size_t end = help.find('\n', start);
        const std::string line = help.substr(start, end == std::string::npos ? end : end - start);
        out += (firstLine ? first : std::string(width, ' ')) + line + "\n";
        firstLine = false;
        start = end == std::string::npos ? end : end + 1;
    } while (start != std::string::npos);
    return out;
}

}  // namespace

std::variant<Options, OptionsError> ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const Option* option = findOption(arg);
        if (!option) return OptionsError{"unknown argument " + arg + " (see --help)"};
        std::string value;
        if (option->value) {
            if (i + 1 >= args.size()) return OptionsError{arg + " needs a value (see --help)"};
            value = args[++i];
        }
        if (std::optional<std::string> error = option->set(options, value)) {
            return OptionsError{*error};
        }
    }
    if (options.help) return options;
    if (options.script && !options.headless) return OptionsError{"--script needs --headless"};
    if (options.headless && !options.script) {
        return OptionsError{"--headless needs --script FILE (or --script - for standard input)"};
    }
    return options;
}

std::string UsageText() {
    std::string text =
        "usage: misesaki [options]\n"
        "       misesaki --headless [--save PATH] --script FILE|-\n\n";
    for (const Option& option : optionTable()) {
        const std::string left =
            std::string(option.name) + (option.value ? std::string(" ") + option.value : "");
        text += HelpColumns(left, option.help, 18);
    }
    text += "\nscript commands (# starts a comment; frames are 1/30 s):\n";
    for (const auto& [usage, help] : ScriptRunner::CommandHelp())
        text += HelpColumns(usage, help, 24);
    text +=
        "\nenvironment:\n"
        "  MISESAKI_DATA    the design data folder, like --data (--data wins)\n"
        "  MISESAKI_ASSETS  the generated pictures and sounds folder\n"
        "  By default an installed game reads PREFIX/share/misesaki/data and\n"
        "  PREFIX/share/misesaki/assets beside PREFIX/bin/misesaki; run from its build\n"
        "  folder it reads the source tree's data/ and the build's assets/.\n";
    text += "\nexit codes: 0 done, 1 an expect failed, 2 a wrong argument or script error\n";
    return text;
}

std::optional<std::string> UseDataFolder(const Options& options) {
    if (options.data) engine::Paths::SetData(*options.data);
    const std::filesystem::path folder = engine::Paths::data();
    std::error_code error;
    if (std::filesystem::is_directory(folder / "tables", error)) return std::nullopt;
    return "no game data in " + folder.string() +
           " (reinstall the game, or point --data or MISESAKI_DATA at a data folder)";
}
