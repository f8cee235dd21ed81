// An installed game reads the folders beside its prefix; one run from its
// build tree reads the sources; a staged install inside the build wins.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/Paths.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* name;
    const char* executable;  // under the fixture folder
    bool sharedData;         // <prefix>/share/misesaki/data exists
    bool knowsBuild;         // the program knows the build that made it
    const char* data;        // expected, under the fixture folder
    const char* assets;
};

class PathsDefaults : public ::testing::TestWithParam<Case> {};

TEST_P(PathsDefaults, FollowTheProgramsPlace) {
    const Case& c = GetParam();
    TempDir dir;
    const fs::path root = dir.path();
    const fs::path exe = root / c.executable;
    fs::create_directories(exe.parent_path());
    std::ofstream(exe) << "";
    if (c.sharedData)
        fs::create_directories(exe.parent_path().parent_path() / "share/misesaki/data");
    const fs::path build = c.knowsBuild ? root / "build" : fs::path();

    const engine::Paths::Folders folders = engine::Paths::DefaultsFor(exe, build, root / "src");

    EXPECT_EQ(fs::weakly_canonical(folders.data), fs::weakly_canonical(root) / c.data) << c.name;
    EXPECT_EQ(fs::weakly_canonical(folders.assets), fs::weakly_canonical(root) / c.assets)
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Places, PathsDefaults,
    ::testing::Values(Case{"installed", "usr/bin/misesaki", true, true, "usr/share/misesaki/data",
                           "usr/share/misesaki/assets"},
                      Case{"build tree", "build/app/misesaki", false, true, "src/data",
                           "build/assets"},
                      Case{"tool of the build tree", "build/tools/savetool/savetool", false, true,
                           "src/data", "build/assets"},
                      Case{"staged in the build", "build/stage/bin/misesaki", true, true,
                           "build/stage/share/misesaki/data", "build/stage/share/misesaki/assets"},
                      // Nothing there: the game names the missing installed folder.
                      Case{"broken install", "opt/bin/misesaki", false, true,
                           "opt/share/misesaki/data", "opt/share/misesaki/assets"},
                      Case{"no build known", "build/app/misesaki", false, false,
                           "build/share/misesaki/data", "build/share/misesaki/assets"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

}  // namespace
