#pragma once
// The interface's icons: the menu bar, the header's counters, the place
// switch, the banners' notices, the drops, the lock. One line each in
// data/art/icons.tsv says what it shows, its size and the colour of its
// round badge.

#include "ArtContext.h"
#include "Catalog.h"

namespace artgen {

class IconArt {
  public:
    explicit IconArt(const ArtContext& context) : context_(context) {}

    void addTo(Catalog& catalog) const;

  private:
    const ArtContext& context_;
};

}  // namespace artgen
