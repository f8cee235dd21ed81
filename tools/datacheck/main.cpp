// datacheck DATA_FOLDER: loads the design data the way the game does and
// lists every broken reference. Exit code 0 when clean, 1 with findings,
// 2 on bad arguments.

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/DataCheck.h"

namespace {

constexpr const char* kUsage =
    "usage: datacheck DATA_FOLDER\n"
    "Checks the tables (DATA_FOLDER/tables) and texts (DATA_FOLDER/texts) and prints one\n"
    "line per finding. Exit code: 0 clean, 1 findings, 2 bad arguments.\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "datacheck: %s is not a folder\n", argv[1]);
        return 2;
    }
    const auto findings = DataCheck::Run(folder);
    for (const std::string& line : findings) std::printf("%s\n", line.c_str());
    if (findings.empty()) {
        std::printf("datacheck: %s is clean\n", argv[1]);
        return 0;
    }
    std::printf("datacheck: %zu finding%s\n", findings.size(), findings.size() == 1 ? "" : "s");
    return 1;
}
