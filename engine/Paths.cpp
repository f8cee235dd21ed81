#include "engine/Paths.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path& dataOverride() {
    static std::filesystem::path p;
    return p;
}

std::filesystem::path& assetsOverride() {
    static std::filesystem::path p;
    return p;
}

std::filesystem::path FromEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

std::filesystem::path Paths::data() {
    if (!dataOverride().empty()) return dataOverride();
    if (auto env = FromEnv("MISESAKI_DATA"); !env.empty()) return env;
    // The source tree this file was compiled from: the build passes absolute
    // source paths, so a fresh checkout runs without any setting.
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
}

std::filesystem::path Paths::assets() {
    if (!assetsOverride().empty()) return assetsOverride();
    if (auto env = FromEnv("MISESAKI_ASSETS"); !env.empty()) return env;
    return (ExecutableFolder() / ".." / "assets").lexically_normal();
}

void Paths::SetData(std::filesystem::path folder) {
    dataOverride() = std::move(folder);
}
void Paths::SetAssets(std::filesystem::path folder) {
    assetsOverride() = std::move(folder);
}

}  // namespace engine
