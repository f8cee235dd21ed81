#pragma once
// The pictures that open and close the summer: the title screen's logo (in
// the game's rounded font), its backdrop, the maker's mark and the start
// prompt; and the endings' photos, backgrounds, title cards, letter buttons
// and the ten snapshots of the good ending's photo montage.

#include "ArtContext.h"
#include "Catalog.h"

namespace artgen {

class StoryEndArt {
  public:
    static constexpr int kMontagePhotos = 10;

    explicit StoryEndArt(const ArtContext& context) : context_(context) {}

    void addTo(Catalog& catalog) const;

  private:
    void addTitle(Catalog& catalog) const;
    void addEndings(Catalog& catalog) const;
    void addMontage(Catalog& catalog) const;

    const ArtContext& context_;
};

}  // namespace artgen
