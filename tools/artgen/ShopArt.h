#pragma once
// The two rooms of the shop scene: the front of the old wooden sweets shop
// with its noren and candy jars ("shop_front", and "shop_counter" drawn over
// the uncle and aunt), and the tatami room at the back ("shop_back").

#include "ArtContext.h"
#include "Catalog.h"

namespace artgen {

class ShopArt {
  public:
    explicit ShopArt(const ArtContext& context) : context_(context) {}

    void addTo(Catalog& catalog) const;

    static void paintFront(Canvas& canvas, const ArtContext& context);
    static void paintCounter(Canvas& canvas, const ArtContext& context);
    static void paintBack(Canvas& canvas, const ArtContext& context);

  private:
    const ArtContext& context_;
};

}  // namespace artgen
