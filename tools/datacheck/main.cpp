// datacheck DATA_FOLDER [--assets DIR]: loads the design data the way the
// game does and lists every broken reference, and every picture or sound
// the data and the code ask for that the generated assets lack. Exit code 0
// when clean, 1 with findings, 2 on bad arguments.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/CoreComponents.h"
#include "core/DataCheck.h"
#include "engine/Paths.h"
#include "items/ItemComponents.h"
#include "outing/OutingComponents.h"
#include "scenes/SceneComponents.h"
#include "services/ServicesComponents.h"
#include "ui/UiComponents.h"
#include "visitors/VisitorComponents.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: datacheck DATA_FOLDER [--assets DIR]\n"
    "Checks the tables (DATA_FOLDER/tables), texts (DATA_FOLDER/texts) and scenes\n"
    "(DATA_FOLDER/scenes), and the pictures and sounds listed in DIR/manifest.json\n"
    "(default: the game's assets folder; without a manifest they are skipped).\n"
    "Prints one line per finding. Exit code: 0 clean, 1 findings, 2 bad arguments.\n";

struct Options {
    fs::path data;
    fs::path assets;
};

// The folder the game beside this program reads its assets from.
fs::path DefaultAssets() {
    return engine::Paths::assets();
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets") {
            if (i + 1 >= argc) {
                std::fputs("datacheck: --assets needs a folder\n", stderr);
                return std::nullopt;
            }
            options.assets = argv[++i];
        } else if (arg.starts_with("-") || !options.data.empty()) {
            std::fprintf(stderr, "datacheck: unexpected argument %s\n", arg.c_str());
            return std::nullopt;
        } else {
            options.data = arg;
        }
    }
    if (options.data.empty()) {
        std::fputs("datacheck: the data folder is missing\n", stderr);
        return std::nullopt;
    }
    if (options.assets.empty()) options.assets = DefaultAssets();
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::error_code ec;
    if (!fs::is_directory(options->data, ec)) {
        std::fprintf(stderr, "datacheck: %s is not a folder\n", options->data.c_str());
        return 2;
    }
    // The scene checks compare the scenes with the component types the game knows.
    CoreComponents::Register();
    ItemComponents::Register();
    VisitorComponents::Register();
    OutingComponents::Register();
    ServicesComponents::Register();
    UiComponents::Register();
    SceneComponents::Register();
    DataCheck::Result result = DataCheck::RunWithAssets(options->data, options->assets);
    for (const std::string& line : DataCheck::CheckScenes(options->data))
        result.findings.push_back(line);
    if (!result.skipped.empty()) std::printf("datacheck: %s\n", result.skipped.c_str());
    for (const std::string& line : result.findings) std::printf("%s\n", line.c_str());
    if (result.findings.empty()) {
        std::printf("datacheck: %s is clean\n", options->data.c_str());
        return 0;
    }
    std::printf("datacheck: %zu finding%s\n", result.findings.size(),
                result.findings.size() == 1 ? "" : "s");
    return 1;
}
