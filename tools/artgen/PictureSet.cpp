/*
 * Gathers the pictures of the whole program by letting one art family after another add its jobs
 * to a shared catalog.
 */
#include "PictureSet.h"

#include "CharacterArt.h"
#include "IconArt.h"
#include "KujiArt.h"
#include "MemoryArt.h"
#include "NightArt.h"
#include "PlaceArt.h"
#include "ShopArt.h"
#include "StoryEndArt.h"
#include "ThingArt.h"
#include "UiKitArt.h"

namespace artgen {

// The family objects are temporaries that end with their statement, so stored paint code may refer
// to the context but not to them.
void PictureSet::addAll(const ArtContext& context, Catalog& catalog) {
    CharacterArt(context).addTo(catalog);
    PlaceArt(context).addTo(catalog);
    MemoryArt(context).addTo(catalog);
    ThingArt(context).addTo(catalog);
    ShopArt(context).addTo(catalog);
    NightArt(context).addTo(catalog);
    KujiArt(context).addTo(catalog);
    StoryEndArt(context).addTo(catalog);
    UiKitArt(context).addTo(catalog);
    IconArt(context).addTo(catalog);
}

}  // namespace artgen
