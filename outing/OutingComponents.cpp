/*
 * Makes the outing classes usable by name, ties the place manager to the shared load, save and
 * day-change steps, and adds a read-only view of its lists to the state dump.
 */
#include "outing/OutingComponents.h"

#include "core/Participants.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/StateDump.h"
#include "outing/Mago.h"
#include "outing/PlaceManager.h"

namespace {

using Json = engine::StateDump::Json;

// Reads the lists as they stand and builds no state, so the arrays can still be empty. Without a
// place manager the dump gets no "places" entry at all, rather than an empty one.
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
    engine::ComponentRegistry::Register<Mago>("Mago");
    engine::ComponentRegistry::Register<PlaceManager>("PlaceManager");
    RegisterParticipants();
    RegisterDump();
}

// AddPlace runs as the day-change step, so a place queued during a day opens when the day changes.
void OutingComponents::RegisterParticipants() {
    using P = Participants;
    // Scenes without places (the title) load, save and change days without.
    P::Join(P::Step::PlaceManager, {.load = P::CallIfPresent(&PlaceManager::Load),
                                    .save = P::CallIfPresent(&PlaceManager::Save),
                                    .dayChange = P::CallIfPresent(&PlaceManager::AddPlace)});
}

void OutingComponents::RegisterDump() {
    engine::StateDump::Register("places", DumpPlaces);
}
