#pragma once
// The lottery screen's pictures: the stick and its tip (drawn pale, to be
// tinted with the rank's colour), the stick box, the rank cards
// ("kuji_rank01".. one per prize rank, at least five), the first-prize and
// other-prize headings, the spotlight of the reveal, the stall behind it, the
// grey veil over the sticks and the mark over a stick that can be pulled.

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
