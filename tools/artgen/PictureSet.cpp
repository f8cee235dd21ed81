#include "PictureSet.h"

#include "CharacterArt.h"
#include "MemoryArt.h"
#include "PlaceArt.h"
#include "ThingArt.h"

namespace artgen {

void PictureSet::addAll(const ArtContext& context, Catalog& catalog) {
    CharacterArt(context).addTo(catalog);
    PlaceArt(context).addTo(catalog);
    MemoryArt(context).addTo(catalog);
    ThingArt(context).addTo(catalog);
}

}  // namespace artgen
