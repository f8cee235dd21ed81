/*
 * Decides where the design data and the generated assets are read from. Each of the two getters
 * takes the first answer it finds: the folder set by code, then the environment variable, then the
 * default worked out from the location of the running program. The overrides are plain statics
 * without a lock, while the defaults are computed once.
 */
#include "engine/Paths.h"

#include <cstdlib>
#include <system_error>

#ifndef MISESAKI_BUILD_TREE
#define MISESAKI_BUILD_TREE ""
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path& dataOverride() {
    static fs::path p;
    return p;
}

fs::path& assetsOverride() {
    static fs::path p;
    return p;
}

fs::path FromEnv(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value && *value ? fs::path(value) : fs::path();
}

fs::path Executable() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() / "misesaki" : exe;
}

fs::path Canonical(const fs::path& path) {
    std::error_code error;
    // Also works when the tail of the path does not exist; symbolic links in the existing part are
    // resolved, so two spellings of one folder compare equal.
    fs::path canonical = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : canonical;
}

// Compares whole path components: /a/build2 is ../build2 from /a/build and so outside it. The
// folder itself gives "." and counts as within.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    const fs::path relative = Canonical(path).lexically_relative(Canonical(folder));
    return !relative.empty() && *relative.begin() != "..";
}

// Two parent steps lead from engine/Paths.cpp to the root of the source tree.
const Paths::Folders& Defaults() {
    // The source tree this file was compiled from: the build passes absolute
    // source paths, so a fresh checkout runs without any setting.
    static const Paths::Folders folders = Paths::DefaultsFor(
        Executable(), MISESAKI_BUILD_TREE, fs::path(__FILE__).parent_path().parent_path());
    return folders;
}

}  // namespace

Paths::Folders Paths::DefaultsFor(const fs::path& executable, const fs::path& buildTree,
                                  const fs::path& sourceTree) {
    // Drops the file name and then its folder: /opt/g/bin/x gives the prefix /opt/g.
    const fs::path prefix = Canonical(executable).parent_path().parent_path();
    const fs::path shared = prefix / "share" / "misesaki";
    std::error_code error;
    // An install wins even inside a build folder (a staged install there).
    if (fs::is_directory(shared / "data", error) || buildTree.empty() ||
        !IsWithin(executable, buildTree)) {
        return {shared / "data", shared / "assets"};
    }
    return {sourceTree / "data", buildTree / "assets"};
}

fs::path Paths::data() {
    if (!dataOverride().empty()) return dataOverride();
    if (auto env = FromEnv("MISESAKI_DATA"); !env.empty()) return env;
    return Defaults().data;
}

fs::path Paths::assets() {
    if (!assetsOverride().empty()) return assetsOverride();
    if (auto env = FromEnv("MISESAKI_ASSETS"); !env.empty()) return env;
    return Defaults().assets;
}

void Paths::SetData(fs::path folder) {
    dataOverride() = std::move(folder);
}
void Paths::SetAssets(fs::path folder) {
    assetsOverride() = std::move(folder);
}

}  // namespace engine
