/*
 * Makes the shop scene's components, their callable methods and their saved state reachable by
 * name from the rest of the program. Register is the entry point: it enters the component types,
 * plugs in the lock query for items, then hands over to the three private steps for calls, load
 * and save, and the state dump. Nothing here holds a scene object. The callbacks look up the
 * roster, the counter or the drops each time they run, so they can be registered before a scene
 * exists and stay valid when scenes change.
 */
#include "visitors/VisitorComponents.h"

#include <algorithm>

#include "core/Hooks.h"
#include "core/Participants.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/PersistentCall.h"
#include "engine/StateDump.h"
#include "items/ItemManager.h"
#include "visitors/BgManager.h"
#include "visitors/BuyText.h"
#include "visitors/CharPositionParam.h"
#include "visitors/Chara.h"
#include "visitors/CharaComment.h"
#include "visitors/CharaCreateExecObj.h"
#include "visitors/CharacterManager.h"
#include "visitors/CoinMove.h"
#include "visitors/Confetti.h"
#include "visitors/CreateConfetti.h"
#include "visitors/RandomUV.h"
#include "visitors/UIWater.h"
#include "visitors/Uncle_Aunt.h"
#include "visitors/coinManager.h"

namespace {

using Json = engine::StateDump::Json;

// Without a roster neither key is written, so a missing "visitors" means there is no manager,
// while an empty array means a manager with nobody present.
void DumpVisitors(Json& dump) {
    // Looked up without instance(), which would mark the manager initialised.
    const auto* roster = engine::GameObject::FindObjectOfType<CharacterManager>(true);
    if (!roster) return;
    Json points = Json::array();
    for (const auto& point : roster->createCharaList) points.push_back(point.charaID);
    Json visitors = Json::array();
    // The visitors come from a static list, while their names come from the roster found above.
    // Each entry is dereferenced unchecked, so the list must hold no null.
    for (const Chara* chara : CharacterManager::Visitors()) {
        visitors.push_back({{"createPoint", chara->myCreateIndex},
                            {"charaId", chara->myCharaId},
                            {"name", roster->GetName(chara->myCharaId)},
                            {"isMob", chara->isMob},
                            {"path", chara->gameObject()->path()}});
    }
    dump["createPoints"] = points;
    dump["visitors"] = visitors;
}

void DumpCharacters(Json& dump) {
    const auto* roster = engine::GameObject::FindObjectOfType<CharacterManager>(true);
    if (!roster) return;
    Json records = Json::array();
    for (size_t row = 0; row < roster->charaInfoList.size(); ++row) {
        const auto& r = roster->charaInfoList[row];
        // isNew runs parallel to charaInfoList but may be shorter, so the bounds test has to come
        // before the index. With 5 records and 3 flags, rows 3 and 4 are reported as not new.
        records.push_back({{"isGet", r.isGet},
                           {"nowFriendPoint", r.nowFriendPoint},
                           {"addFriendPoint", r.addFriendPoint},
                           {"isLock", r.isLock},
                           {"isMainCreate", r.isMainCreate},
                           {"isHide", r.isHide},
                           {"isNew", row < roster->isNew.size() && roster->isNew[row]}});
    }
    dump["characters"] = {{"charaInfoList", records},
                          {"addCharacterList", roster->addCharacterList},
                          {"addCharacterListForMenu", roster->addCharacterListForMenu}};
}

void DumpDrops(Json& dump) {
    const auto* coins = engine::GameObject::FindObjectOfType<coinManager>(true);
    if (!coins) return;
    // Counts live references instead of taking size(): a drop destroyed some other way leaves an
    // empty entry behind until coinManager::Create prunes the list. Five entries with two of them
    // empty give 3.
    const auto flying = std::count_if(coins->coinList.begin(), coins->coinList.end(),
                                      [](const auto& drop) { return static_cast<bool>(drop); });
    dump["drops"] = {{"inFlight", flying}};
}

// Unlike the other dumps, this one always writes its key. A missing background manager or counter
// just leaves its fields out, down to an empty object when both are absent.
void DumpShop(Json& dump) {
    const auto* bg = engine::GameObject::FindObjectOfType<BgManager>(true);
    const auto* counter = engine::GameObject::FindObjectOfType<Uncle_Aunt>(true);
    Json shop = Json::object();
    if (bg) shop["isFront"] = bg->isFront;
    if (counter) {
        shop["counter"] = counter->type == Uncle_Aunt::TYPE::UNCLE ? "UNCLE" : "AUNT";
        // An unset button reads as false, and the test must stay in front of the call through the
        // reference.
        shop["commentButton"] =
            counter->commentButton && counter->commentButton->gameObject()->activeSelf();
    }
    dump["shop"] = shop;
}

}  // namespace

void VisitorComponents::Register() {
    using engine::ComponentRegistry;
    // The string is the key that scene files use, separate from the C++ name, so renaming a class
    // must leave its string unchanged.
    ComponentRegistry::Register<CharacterManager>("CharacterManager");
    ComponentRegistry::Register<CharPositionParam>("CharPositionParam");
    ComponentRegistry::Register<Chara>("Chara");
    ComponentRegistry::Register<CharaComment>("CharaComment");
    ComponentRegistry::Register<CharaCreateExecObj>("CharaCreateExecObj");
    ComponentRegistry::Register<coinManager>("coinManager");
    ComponentRegistry::Register<CoinMove>("CoinMove");
    ComponentRegistry::Register<Uncle_Aunt>("Uncle_Aunt");
    ComponentRegistry::Register<BgManager>("BgManager");
    ComponentRegistry::Register<BuyText>("BuyText");
    ComponentRegistry::Register<CreateConfetti>("CreateConfetti");
    ComponentRegistry::Register<Confetti>("Confetti");
    ComponentRegistry::Register<RandomUV>("RandomUV");
    ComponentRegistry::Register<UIWater>("UIWater");
    // The friends item asks the roster; a name it lacks counts as locked.
    ItemManager::SetCharacterLockQuery([](const std::string& name) {
        const CharacterManager& roster = CharacterManager::instance();
        const int id = roster.GetCharaId(name);
        // A negative id has to be caught first, so that IsLock is asked only about characters the
        // roster knows.
        return id < 0 || roster.IsLock(id);
    });
    RegisterCalls();
    RegisterParticipants();
    RegisterDump();
}

void VisitorComponents::RegisterParticipants() {
    using P = Participants;
    // The shop's managers are absent from scenes without a shop.
    P::Join(P::Step::CharacterManager,
            {.load = P::CallIfPresent(&CharacterManager::Load),
             .save = P::CallIfPresent(&CharacterManager::Save),
             .dayChange = P::CallIfPresent(&CharacterManager::AddCharacter)});
    // The loop covers any number of counters, and with none it does nothing, so CallIfPresent
    // isn't needed here.
    P::Join(P::Step::CounterComment, {.load = [] {
                for (Uncle_Aunt* counter : engine::GameObject::FindObjectsOfType<Uncle_Aunt>()) {
                    counter->SetCommentButton();
                }
            }});
    // Drops have no load or save step of their own. ForceAdd finishes them beforehand, so their
    // worth is stored as part of the totals.
    P::Join(P::Step::CoinsInFlight, {.beforeSave = P::CallIfPresent(&coinManager::ForceAdd)});
    // A scene without a roster counts as idle. FindInstance may return null, which is why the null
    // test precedes IsTap.
    Hooks::sceneIdle.Plug([] {
        const CharacterManager* roster = CharacterManager::FindInstance();
        return !roster || roster->IsTap();
    });
}

void VisitorComponents::RegisterCalls() {
    using engine::PersistentCall;
    PersistentCall::RegisterMethod<CharaCreateExecObj>("CharaCreateExecObj.Exec",
                                                       &CharaCreateExecObj::Exec);
    PersistentCall::RegisterMethod<CharaCreateExecObj>("CharaCreateExecObj.LoadExec",
                                                       &CharaCreateExecObj::LoadExec);
    PersistentCall::RegisterMethod<CharaCreateExecObj>("CharaCreateExecObj.Finish",
                                                       &CharaCreateExecObj::Finish);
    PersistentCall::RegisterMethod<CoinMove>("CoinMove.AddCoin", &CoinMove::AddCoin);
    PersistentCall::RegisterMethod<CoinMove>("CoinMove.AddKuji", &CoinMove::AddKuji);
}

// A section's name need not match the keys it writes: "visitors" fills both "createPoints" and
// "visitors".
void VisitorComponents::RegisterDump() {
    engine::StateDump::Register("visitors", DumpVisitors);
    engine::StateDump::Register("characters", DumpCharacters);
    engine::StateDump::Register("drops", DumpDrops);
    engine::StateDump::Register("shop", DumpShop);
}
