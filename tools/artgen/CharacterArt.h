#pragma once
// Every picture of a character: the frames of the figure animations
// (visitors, the uncle and aunt, passers-by, the character list), the story
// portraits with their expressions, and the round icons.

#include <optional>
#include <string>
#include <vector>

#include "ArtContext.h"
#include "Catalog.h"

namespace artgen {

class CharacterArt {
  public:
    explicit CharacterArt(const ArtContext& context) : context_(context) {}

    void addTo(Catalog& catalog) const;

    // What an animation name shows: the character row and how they stand.
    struct AnimationSubject {
        int row = -1;
        bool back = false;  // seen from behind (a passer-by walking away)
        bool busy = false;  // serving at the counter
        bool list = false;  // the larger picture of the character screen
    };
    static std::optional<AnimationSubject> subjectOf(const std::string& animation);

    // The animation names the game plays, with the table's frame counts
    // where the animation table lists them.
    std::vector<GameData::Animation> animations() const;

  private:
    void addAnimation(Catalog& catalog, const GameData::Animation& animation) const;
    void addPortraits(Catalog& catalog, int row) const;
    void addIcons(Catalog& catalog, int row) const;

    Look lookOf(int row) const;

    const ArtContext& context_;
};

}  // namespace artgen
