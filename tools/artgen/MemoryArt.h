#pragma once
// The memory pictures of the outing events ("memory_" + map number + 1 +
// "_" + IMAGE_ID, full colour): the place's landscape at the time of day the
// event's words call for, with the people it names and the things it is about.

#include <string>
#include <vector>

#include "ArtContext.h"
#include "Catalog.h"
#include "PlaceScenes.h"

namespace artgen {

class MemoryArt {
  public:
    explicit MemoryArt(const ArtContext& context) : context_(context), scenes_(context) {}

    void addTo(Catalog& catalog) const;

    // The words that say what happens in an outing event: its name, its
    // text and the designer's comment.
    std::string wordsOf(int eventRow) const;

    struct Memory {
        SceneRecipe scene;
        std::vector<std::string> subjects;  // emoji
        std::vector<int> characters;        // character rows
        std::string recipe() const;
    };
    Memory memoryOf(int eventRow) const;

    // Paints a memory into a box: used for the memory pictures and the
    // photos of the collection and the endings.
    static void paint(Canvas& canvas, const ArtContext& context, const Memory& memory, double x,
                      double y, double w, double h);

  private:
    const ArtContext& context_;
    PlaceScenes scenes_;
};

}  // namespace artgen
