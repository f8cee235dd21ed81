#include "outing/OutingComponents.h"

#include "core/Hooks.h"
#include "core/Participants.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/PersistentCall.h"
#include "engine/StateDump.h"
#include "outing/Mago.h"
#include "outing/OdekakeManager.h"
#include "outing/PlaceManager.h"
#include "visitors/CharacterManager.h"
#include "visitors/StoryManager.h"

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

void DumpOuting(Json& dump) {
    const auto* outing = engine::GameObject::FindObjectOfType<OdekakeManager>(true);
    if (!outing) return;
    dump["outing"] = {{"isOutMago", outing->isOutMago},
                      {"odekakeResultWait", outing->odekakeResultWait},
                      {"nowProb", outing->nowProb},
                      {"probCount", outing->probCount},
                      {"time", outing->time},
                      {"nowOdekakeTime", outing->nowOdekakeTime},
                      {"odekakeReturnTime", outing->odekakeReturnTime},
                      {"placeList", outing->placeList},
                      {"odekakeEventList", outing->odekakeEventList},
                      {"odekakeCollectionId", outing->odekakeCollectionId},
                      {"storyCollectionId", outing->storyCollectionId},
                      {"storyEventParam", outing->StoryRows()}};
}

}  // namespace

void OutingComponents::Register() {
    engine::ComponentRegistry::Register<Mago>("Mago");
    engine::ComponentRegistry::Register<PlaceManager>("PlaceManager");
    engine::ComponentRegistry::Register<OdekakeManager>("OdekakeManager");
    engine::ComponentRegistry::Register<OdekakeExecObj>("OdekakeExecObj");
    using engine::PersistentCall;
    PersistentCall::RegisterMethod<OdekakeExecObj>("OdekakeExecObj.Exec", &OdekakeExecObj::Exec);
    PersistentCall::RegisterMethod<OdekakeExecObj>("OdekakeExecObj.LoadExec",
                                                   &OdekakeExecObj::LoadExec);
    PersistentCall::RegisterMethod<OdekakeExecObj>("OdekakeExecObj.Finish",
                                                   &OdekakeExecObj::Finish);
    RegisterParticipants();
    RegisterHooks();
    RegisterDump();
    // Conversations ask what the outings have seen and open places.
    StoryManager::SetOutingLink({
        .isOdekakeEventDone =
            [](int id) {
                const OdekakeManager* outing = OdekakeManager::FindInstance();
                return outing && id >= 0 &&
                       id < static_cast<int>(outing->odekakeEventCount.size()) &&
                       outing->odekakeEventCount[static_cast<size_t>(id)] > 0;
            },
        .isNightOmoideDone =
            [](int id) {
                const OdekakeManager* outing = OdekakeManager::FindInstance();
                return outing && id >= 0 &&
                       id < static_cast<int>(outing->isNightOmoideEvent.size()) &&
                       outing->isNightOmoideEvent[static_cast<size_t>(id)];
            },
        .stockedStories =
            [] {
                const OdekakeManager* outing = OdekakeManager::FindInstance();
                return outing ? outing->StoryRows() : std::vector<int>{};
            },
        .addPlaceList =
            [](int id) {
                if (PlaceManager* places = PlaceManager::FindInstance()) places->AddPlaceList(id);
            },
        .isVisitable =
            [](int id) {
                const PlaceManager* places = PlaceManager::FindInstance();
                return !places || places->isVivitable(id, false);
            },
    });
}

void OutingComponents::RegisterParticipants() {
    using P = Participants;
    // Scenes without places (the title) load, save and change days without.
    P::Join(P::Step::PlaceManager, {.load = P::CallIfPresent(&PlaceManager::Load),
                                    .save = P::CallIfPresent(&PlaceManager::Save),
                                    .dayChange = P::CallIfPresent(&PlaceManager::AddPlace)});
    P::Join(P::Step::OdekakeManager,
            {.load = P::CallIfPresent(&OdekakeManager::Load),
             .save = P::CallIfPresent(&OdekakeManager::Save),
             .resume = P::CallIfPresent(&OdekakeManager::OdekakeLoad),
             .longAway = P::CallIfPresent(&OdekakeManager::ChangeOdekakeAdTime),
             .newDay = P::CallIfPresent(&OdekakeManager::ResetProb)});
}

void OutingComponents::RegisterHooks() {
    // The day's end calls him back and holds the night for his results.
    Hooks::dayEnded.Plug([] {
        if (OdekakeManager* outing = OdekakeManager::FindInstance()) outing->QuickReturn();
    });
    Hooks::nightHeld.Plug([] {
        const OdekakeManager* outing = OdekakeManager::FindInstance();
        return outing && outing->odekakeResultWait;
    });
    Hooks::outingRemainSec.Plug([]() -> std::optional<double> {
        const OdekakeManager* outing = OdekakeManager::FindInstance();
        if (!outing || !outing->isOut()) return std::nullopt;
        return outing->GetRemainTime();
    });
    CharacterManager::magoAway.Plug([] {
        const OdekakeManager* outing = OdekakeManager::FindInstance();
        return outing && (outing->isOutMago || outing->odekakeResultWait);
    });
}

void OutingComponents::RegisterDump() {
    engine::StateDump::Register("places", DumpPlaces);
    engine::StateDump::Register("outing", DumpOuting);
}
