/*
 * Turns the argument list into an Options value or a one-line error, and holds the help text.
 * ParseOptions walks the arguments from left to right, takes the next one as a value where an
 * option needs it, and stops at the first wrong one. Checks on combinations wait until the walk is
 * over, so options can come in any order. The number parsers return nullopt for text they refuse,
 * and ParseOptions words the message.
 */
#include "app/Options.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

std::optional<float> parseScale(const std::string& text) {
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it cannot use, so "1.5x" leaves end on the x and is
    // refused. Empty text needs its own test, because end then already points at the closing zero.
    // 1e50 overflows to infinity and fails isfinite; 16 itself is accepted.
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0.0f || value > 16.0f) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> parseSeed(const std::string& text) {
    // Only digits get through, because strtoull by itself would also take leading spaces and a
    // sign.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    // A number too long for 64 bits comes back as the largest unsigned long long, so the range
    // test refuses it as well. 4294967295 passes, 4294967296 does not.
    if (*end != '\0' || value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::variant<Options, OptionsError> ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            // Moves i onto the value, and the loop's own ++i then steps past it. The next argument
            // is taken whatever it looks like: "--save --dev" names a save file "--dev".
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        // arg still refers to the option itself after value() has moved i, so the message names
        // the right argument.
        auto missing = [&] { return OptionsError{arg + " needs a value (see --help)"}; };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--dev") {
            options.dev = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--save" || arg == "--script" || arg == "--scenes") {
            const std::string* v = value();
            // An empty value counts as missing, as when a shell variable expands to nothing inside
            // quotes.
            if (!v || v->empty()) return missing();
            if (arg == "--save") options.save = *v;
            if (arg == "--script") options.script = *v;
            if (arg == "--scenes") options.scenes = *v;
        } else if (arg == "--scale") {
            const std::string* v = value();
            if (!v) return missing();
            options.scale = parseScale(*v);
            if (!options.scale) return OptionsError{"--scale wants a number above 0, got " + *v};
        } else if (arg == "--seed") {
            const std::string* v = value();
            if (!v) return missing();
            options.seed = parseSeed(*v);
            if (!options.seed) {
                return OptionsError{"--seed wants a whole number from 0 to 4294967295, got " + *v};
            }
        } else {
            return OptionsError{"unknown argument " + arg + " (see --help)"};
        }
    }
    // Help comes before the combination checks, so --help with --script alone still works. A wrong
    // argument anywhere on the line has already given an error by then.
    if (options.help) return options;
    // After these two checks a script and --headless are either both present or both absent.
    if (options.script && !options.headless) return OptionsError{"--script needs --headless"};
    if (options.headless && !options.script) {
        return OptionsError{"--headless needs --script FILE (or --script - for standard input)"};
    }
    return options;
}

// The raw literal is returned exactly as it stands, line breaks and column spacing included.
std::string UsageText() {
    return R"(usage: misesaki [options]
       misesaki --headless [--save PATH] --script FILE|-

  --save PATH     the save file (default $XDG_DATA_HOME/misesaki/save.db,
                  else ~/.local/share/misesaki/save.db); its folder is created.
                  Without it --headless plays on a temporary save, deleted
                  at the end
  --scale F       window size factor (the window only)
  --dev           development build: diagnostics in the log, debug tools
  --seed N        seeds the random numbers (0 to 4294967295)
  --headless      no window: runs a script of commands, one per line
  --script FILE   the script; - reads standard input and runs each command
                  as its line arrives
  --scenes DIR    loads scenes from DIR instead of data/scenes (for tests)
  --help          this text

script commands (# starts a comment; frames are 1/30 s):
  launch [SCENE]        starts the app (the game scene "main" by default)
  wait S                runs frames for S seconds of game time
  frames N              runs N frames
  tap PATH              presses and releases at the centre of an active object
                        ("Canvas/Panel/BUTTON_ok"), a frame after each
  press X Y             pointer events at a point of the 640 x 1136 design
  release X Y           canvas (origin at the centre, y up), then one frame
  move X Y
  back                  the back key is pressed and released
  away S                the app goes to the background, the wall clock moves
                        S seconds, the app returns
  clock S               the wall clock moves S seconds
  quit                  the app quits as the platform quits it (it saves);
                        launch starts it again
  seed N                seeds the random numbers
  screenshot FILE       draws the current frame into a PNG
  dump                  prints the state as one line of JSON
  expect PTR OP VALUE   checks the value at a JSON pointer of the dump
                        (/scene, /objects/Canvas~1Panel/active: ~1 is a / in a
                        name) with == != < <= > >=; VALUE is a number, true,
                        false, null, "text" or a bare word

exit codes: 0 done, 1 an expect failed, 2 a wrong argument or script error
)";
}
