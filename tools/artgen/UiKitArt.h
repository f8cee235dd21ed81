#pragma once
// The interface kit in rounded pastel shapes: window panels, buttons, tabs,
// badges, arrows, speech bubbles, confetti, the light and sparkle effects, and the
// map's and story screen's small parts. Names are listed in data/art/README.md.

#include "ArtContext.h"
#include "Catalog.h"

namespace artgen {

class UiKitArt {
  public:
    explicit UiKitArt(const ArtContext& context) : context_(context) {}

    void addTo(Catalog& catalog) const;

  private:
    void addPanels(Catalog& catalog) const;
    void addButtons(Catalog& catalog) const;
    void addMarks(Catalog& catalog) const;
    void addEffects(Catalog& catalog) const;
    void addScreens(Catalog& catalog) const;

    const ArtContext& context_;
};

}  // namespace artgen
