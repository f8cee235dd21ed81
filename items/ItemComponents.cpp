/*
 * Connects the item, bag, collection, box and lottery classes to three registries: component
 * names, the load and save steps, and the state dump. Register runs these parts in turn. The load
 * and save functions are handed over without an object, so no manager has to exist at
 * registration. The dump functions read the managers' state and leave their section out when the
 * object is not found.
 */
#include "items/ItemComponents.h"

#include "core/Participants.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/StateDump.h"
#include "items/BagManager.h"
#include "items/BoxGacha.h"
#include "items/CollectionManager.h"
#include "items/ItemManager.h"
#include "items/KujiManager.h"

namespace {

using Json = engine::StateDump::Json;

// Managers are looked up without instance(), which would mark them
// initialised as a side effect of looking.
void DumpItems(Json& dump) {
    const auto* items = engine::GameObject::FindObjectOfType<ItemManager>(true);
    if (!items) return;
    Json owned = Json::array();
    for (const auto& item : items->itemList) {
        owned.push_back({{"id", item.id}, {"number", item.number}});
    }
    dump["items"] = {{"itemList", owned}, {"isInShop", items->isInShop}, {"isNew", items->isNew}};
}

void DumpBag(Json& dump) {
    const auto* bag = engine::GameObject::FindObjectOfType<BagManager>(true);
    if (!bag) return;
    Json slots = Json::array();
    for (const auto& slot : bag->bagItemList) {
        const int type = static_cast<int>(slot.type);
        // typeString has three entries, so a type outside 0 to 2 is written as "?" instead of
        // indexing past the array.
        slots.push_back({{"type", type >= 0 && type <= 2 ? ItemManager::typeString[type] : "?"},
                         {"id", slot.id},
                         {"isLock", slot.isLock}});
    }
    dump["bag"] = {{"bagItemList", slots}, {"equipItemPlaceList", bag->equipItemPlaceList}};
}

void DumpCollections(Json& dump) {
    const auto* collections = engine::GameObject::FindObjectOfType<CollectionManager>(true);
    if (!collections) return;
    dump["collections"] = {{"collectionCount", collections->collectionCount},
                           {"isNew", collections->isNew},
                           {"num", collections->GetCollectionNum()}};
}

}  // namespace

void ItemComponents::Register() {
    using engine::ComponentRegistry;
    // Scene files refer to components by these strings, so renaming a class must not change its
    // string.
    ComponentRegistry::Register<ItemManager>("ItemManager");
    ComponentRegistry::Register<BagManager>("BagManager");
    ComponentRegistry::Register<CollectionManager>("CollectionManager");
    ComponentRegistry::Register<BoxGacha>("BoxGacha");
    ComponentRegistry::Register<KujiManager>("KujiManager");
    RegisterParticipants();
    RegisterDump();
}

void ItemComponents::RegisterParticipants() {
    using P = Participants;
    // Scenes without a shop (the title) load and save without them.
    P::Join(P::Step::BagManager, {.load = P::CallIfPresent(&BagManager::Load),
                                  .save = P::CallIfPresent(&BagManager::Save)});
    P::Join(P::Step::CollectionManager, {.load = P::CallIfPresent(&CollectionManager::Load),
                                         .save = P::CallIfPresent(&CollectionManager::Save)});
    P::Join(P::Step::ItemManager, {.load = P::CallIfPresent(&ItemManager::Load),
                                   .save = P::CallIfPresent(&ItemManager::Save)});
    // Every box in the scene, each under its own name.
    P::Join(P::Step::BoxGacha,
            {.load =
                 [] {
                     // The boxes are looked up each time the step runs, so the ones present at
                     // that moment take part; with none, the loop does nothing.
                     for (BoxGacha* box : engine::GameObject::FindObjectsOfType<BoxGacha>(true)) {
                         box->Load();
                     }
                 },
             .save =
                 [] {
                     for (BoxGacha* box : engine::GameObject::FindObjectsOfType<BoxGacha>(true)) {
                         box->Save();
                     }
                 }});
    // KujiManager::Load can call resumeChoice for a pending draw, and the rows offered for it
    // depend on the shop flags that ItemManager::Load fills. The item step therefore has to be
    // done before this one if that hook asks for the rows at once.
    P::Join(P::Step::KujiManager, {.load = P::CallIfPresent(&KujiManager::Load),
                                   .save = P::CallIfPresent(&KujiManager::Save)});
}

void ItemComponents::RegisterDump() {
    engine::StateDump::Register("items", DumpItems);
    engine::StateDump::Register("bag", DumpBag);
    engine::StateDump::Register("collections", DumpCollections);
}
