#pragma once
// A named picture stretched over its object's rectangle.

#include <string>
#include <string_view>

#include "engine/Cloneable.h"
#include "engine/Graphic.h"

namespace engine {

class Image : public Cloneable<Image, Graphic> {
  public:
    // The picture's name (as in the atlases); empty draws a plain colour.
    const std::string& sprite() const { return sprite_; }
    // Into the kept string: a frame animation changing pictures allocates nothing.
    void SetSprite(std::string_view name) { sprite_.assign(name); }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    // Sets the object's size to the picture's pixel size; false when the
    // picture's size is unknown.
    bool SetNativeSize();

    void ReadFields(ComponentReader& reader) override;

  protected:
    void Awake() override;

  private:
    std::string sprite_;
    bool preserveAspect_ = false;
    bool nativeSizeOnAwake_ = false;
};

}  // namespace engine
