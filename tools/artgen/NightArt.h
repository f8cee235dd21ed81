#pragma once
// The night layer's pictures: the frames of the night animation
// ("night_01".."night_08": the shop's evening turning to night), of the dawn
// ("dawn_01".."dawn_13": the sun coming up over the sea), the clock and its
// hand, the magical clock's button frames and its morning and night choices.

#include "ArtContext.h"
#include "Catalog.h"

namespace artgen {

class NightArt {
  public:
    static constexpr int kNightFrames = 8;
    static constexpr int kDawnFrames = 13;

    explicit NightArt(const ArtContext& context) : context_(context) {}

    void addTo(Catalog& catalog) const;

  private:
    void addFrames(Catalog& catalog) const;
    void addClocks(Catalog& catalog) const;

    const ArtContext& context_;
};

}  // namespace artgen
