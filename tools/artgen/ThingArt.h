#pragma once
// Pictures of things: the items ("item" + id + 1), the collection entries
// ("collection" and "collectionSmall" + id + 1, photos drawn as snapshots
// of their scene) and the pictures of entries not found yet ("question",
// "collectionSmallQuestion").

#include <string>

#include "ArtContext.h"
#include "Catalog.h"

namespace artgen {

class ThingArt {
  public:
    explicit ThingArt(const ArtContext& context) : context_(context) {}

    void addTo(Catalog& catalog) const;

    // The emoji that shows an item or an entry: the first listed subject in
    // its name, text or comment, else one for its kind.
    std::string itemEmoji(int itemRow) const;
    std::string collectionEmoji(int collectionRow) const;

  private:
    void addItems(Catalog& catalog) const;
    void addCollections(Catalog& catalog) const;
    void addQuestions(Catalog& catalog) const;

    const ArtContext& context_;
};

}  // namespace artgen
