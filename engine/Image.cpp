#include "engine/Image.h"

#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/SpriteCatalog.h"

namespace engine {

bool Image::SetNativeSize() {
    std::optional<Vector2> size = SpriteCatalog::NativeSize(sprite_);
    if (!size || !transform()) return false;
    transform()->SetSizeDelta(*size);
    return true;
}

void Image::ReadFields(ComponentReader& reader) {
    Graphic::ReadFields(reader);
    sprite_ = reader.String("sprite", sprite_);
    preserveAspect_ = reader.Bool("preserveAspect", preserveAspect_);
    nativeSizeOnAwake_ = reader.Bool("nativeSize", nativeSizeOnAwake_);
}

void Image::Awake() {
    // Picture sizes are known only once the back end is up, which is after
    // the scene file was read.
    if (nativeSizeOnAwake_) SetNativeSize();
}

}  // namespace engine
