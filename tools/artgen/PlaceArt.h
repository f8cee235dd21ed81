#pragma once
// Pictures of the places: the full-screen background of a conversation at
// each place ("characterBG" + row + 1), and the round map icons of each map
// number ("LandIcon" and "slideLandIcon" + map number + 1; 01 is the home).

#include "ArtContext.h"
#include "Catalog.h"
#include "PlaceScenes.h"

namespace artgen {

class PlaceArt {
  public:
    explicit PlaceArt(const ArtContext& context) : context_(context), scenes_(context) {}

    void addTo(Catalog& catalog) const;

    // The place row a map number stands for (the first home row for 0);
    // -1 when there is none.
    int rowOfMapNumber(int mapNumber) const;
    int mapNumberCount() const;

    // A round medallion of a scene with the place's emoji.
    static void paintMedallion(Canvas& canvas, const ArtContext& context, const SceneRecipe& scene,
                               bool glow);

  private:
    const ArtContext& context_;
    PlaceScenes scenes_;
};

}  // namespace artgen
