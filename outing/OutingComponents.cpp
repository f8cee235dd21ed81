#include "outing/OutingComponents.h"

#include "core/DayManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/StateDump.h"
#include "outing/PlaceManager.h"

namespace {

using Json = engine::StateDump::Json;

void DumpPlaces(Json& dump) {
    const auto* places = engine::GameObject::FindObjectOfType<PlaceManager>(true);
    if (!places) return;
    dump["places"] = {{"visitableList", places->visitableList},
                      {"addPlaceList", places->addPlaceList},
                      {"addPlaceListForMenu", places->addPlaceListForMenu},
                      {"placeOdekakeEventCount", places->placeOdekakeEventCount}};
}

}  // namespace

void OutingComponents::Register() {
    engine::ComponentRegistry::Register<PlaceManager>("PlaceManager");
    // Scenes without places (the title) change days without a commit.
    DayManager::placeCommit = [] {
        if (PlaceManager* places = PlaceManager::FindInstance()) places->AddPlace();
    };
    RegisterDump();
}

void OutingComponents::RegisterDump() {
    engine::StateDump::Register("places", DumpPlaces);
}
