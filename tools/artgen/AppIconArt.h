#pragma once
// The game's icon for the desktop menu ("app_icon_16" ... "app_icon_512"):
// the shop's indigo noren over a glass jar of the sweets on its shelves,
// against the summer sky. The install copies them into the hicolor theme.

#include "ArtContext.h"
#include "Catalog.h"

namespace artgen {

class AppIconArt {
  public:
    explicit AppIconArt(const ArtContext& context) : context_(context) {}

    static const std::vector<int>& sizes();
    void addTo(Catalog& catalog) const;
    static void paint(Canvas& canvas, const ArtContext& context);

  private:
    const ArtContext& context_;
};

}  // namespace artgen
