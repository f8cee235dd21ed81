#pragma once
// Which landscape belongs to which place: the place's name is looked up in
// data/art/places.tsv (the first listed word found in it wins); a name with
// no listed word is drawn from its categories.

#include <string>

#include "ArtContext.h"
#include "SceneRecipe.h"

namespace artgen {

class PlaceScenes {
  public:
    explicit PlaceScenes(const ArtContext& context) : context_(context) {}

    // The scene of a place row in the late-afternoon light; row -1 or an
    // unknown name gives a plain summer hill.
    SceneRecipe forPlace(int placeRow) const;
    SceneRecipe forName(const std::string& placeName) const;

  private:
    SceneRecipe fromCategories(const std::vector<std::string>& categories) const;

    const ArtContext& context_;
};

}  // namespace artgen
