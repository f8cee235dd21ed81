#pragma once
// Every family of pictures, gathered into one catalog.

#include "ArtContext.h"
#include "Catalog.h"

namespace artgen {

class PictureSet {
  public:
    static void addAll(const ArtContext& context, Catalog& catalog);
};

}  // namespace artgen
