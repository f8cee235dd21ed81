#pragma once
// The lottery screen's pictures: the stick and its tip (drawn pale, to be
// tinted with the rank's colour), the stick box, the rank cards
// ("kuji_rank01".. one per prize rank, at least five), the first-prize and
// other-prize headings, and the spotlight of the reveal.

#include "ArtContext.h"
#include "Catalog.h"

namespace artgen {

class KujiArt {
  public:
    explicit KujiArt(const ArtContext& context) : context_(context) {}

    void addTo(Catalog& catalog) const;
    int rankCount() const;

  private:
    const ArtContext& context_;
};

}  // namespace artgen
