/*
 * Keeps one process-wide size callback and forwards lookups to it, answering nullopt for an empty
 * name or while no callback is installed.
 */
#include "engine/SpriteCatalog.h"

namespace engine {
namespace {

SpriteCatalog::SizeProvider& provider() {
    static SpriteCatalog::SizeProvider p;
    return p;
}

}  // namespace

void SpriteCatalog::SetSizeProvider(SizeProvider p) {
    provider() = std::move(p);
}

std::optional<Vector2> SpriteCatalog::NativeSize(const std::string& picture) {
    if (picture.empty() || !provider()) return std::nullopt;
    return provider()(picture);
}

}  // namespace engine
