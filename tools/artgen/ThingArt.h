#pragma once
// Pictures of things: the items ("item" + id + 1), the collection entries
// ("collection" and "collectionSmall" + id + 1, photos drawn as snapshots
// of their scene) and the pictures of entries not found yet ("question",
// "collectionSmallQuestion"). What each shows is the designer's subject
// for its name in data/art/items.tsv and entries.tsv.

#include <string>

#include "ArtContext.h"
#include "Catalog.h"

namespace artgen {

class ThingArt {
  public:
    explicit ThingArt(const ArtContext& context) : context_(context) {}

    void addTo(Catalog& catalog) const;

    // The shown name of a row: its text, else the first word of its comment.
    std::string itemName(int itemRow) const;
    std::string collectionName(int collectionRow) const;

  private:
    void addItems(Catalog& catalog) const;
    void addCollections(Catalog& catalog) const;
    void addQuestions(Catalog& catalog) const;

    const ArtContext& context_;
};

}  // namespace artgen
