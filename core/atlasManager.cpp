/*
 * Answers a picture lookup with the name itself if the shared library has it in the chosen atlas,
 * and with an empty string if not; no picture data passes through here.
 */
#include "core/atlasManager.h"

#include "engine/PictureLibrary.h"

namespace {

std::string FromAtlas(engine::PictureLibrary::Atlas atlas, const std::string& name) {
    return engine::PictureLibrary::Shared().Has(atlas, name) ? name : std::string();
}

}  // namespace

std::string atlasManager::LoadSpriteFromAtlas(const std::string& name) const {
    return FromAtlas(engine::PictureLibrary::Atlas::Main, name);
}

std::string atlasManager::LoadTextureFromAtlas(const std::string& name) const {
    return LoadSpriteFromAtlas(name);
}

std::string atlasManager::LoadMemorySpriteFromAtlas(const std::string& name) const {
    return FromAtlas(engine::PictureLibrary::Atlas::RGB, name);
}
