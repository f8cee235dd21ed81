#pragma once
// The two picture atlases: "ResourceAtlas" for sprites and interface
// pictures, "ResourceAtlasRGB" (full colour) for the memory pictures. A
// picture is its name; a name the atlas lacks gives the empty picture.

#include <string>

#include "core/UniqueObject.h"
#include "engine/Cloneable.h"

class atlasManager : public engine::Cloneable<atlasManager, UniqueObject<atlasManager>> {
  public:
    static constexpr const char* kAtlasName = "ResourceAtlas";
    static constexpr const char* kAtlasRGBName = "ResourceAtlasRGB";

    std::string LoadSpriteFromAtlas(const std::string& name) const;
    // The same picture where a texture is needed.
    std::string LoadTextureFromAtlas(const std::string& name) const;
    std::string LoadMemorySpriteFromAtlas(const std::string& name) const;

  protected:
    void OnAwake() override {}
};
