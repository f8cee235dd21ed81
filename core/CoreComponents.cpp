/*
 * Makes the core layer known to the engine. Register ties the component types to names, publishes
 * ExecObject methods as persistent calls, then hands over the load, save and resume calls of the
 * participants and the sections of the state dump. Each dump function receives the Json to fill
 * and adds keys of its own, taken from live objects or, for the save flags, from PlayerPrefs. The
 * dump functions assign nothing to the objects they read.
 */
#include "core/CoreComponents.h"

#include "core/Aspect.h"
#include "core/ConstantParam.h"
#include "core/DayManager.h"
#include "core/ExecManager.h"
#include "core/ExecObject.h"
#include "core/FillBG.h"
#include "core/FillBG_Camera.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/NotificationRecorder.h"
#include "core/Participants.h"
#include "core/RandomEntry.h"
#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "core/SpriteAnimation.h"
#include "core/SpriteManager.h"
#include "core/TemplateFontReference.h"
#include "core/TemplateFontSetting.h"
#include "core/TimeManager.h"
#include "core/atlasManager.h"
#include "core/cameraViewAdjust.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/PersistentCall.h"
#include "engine/PlayerPrefs.h"
#include "engine/StateDump.h"

namespace {

using Json = engine::StateDump::Json;

// A stored bool as the save keeps it ("True" / "False", any case, blanks
// around); null when absent, the raw text when it is neither.
Json StoredBool(const std::string& key) {
    // The store is asked about before the key, so a dump taken without a store gives null and
    // never gets as far as HasKey.
    if (!engine::PlayerPrefs::HasStore() || !engine::PlayerPrefs::HasKey(key)) return nullptr;
    const std::string text = engine::PlayerPrefs::GetString(key);
    try {
        return SaveManager::ParseBoolText(key, text);
    } catch (const SaveDataError&) {
        // An unreadable flag must not end the whole dump, so its text is shown as stored. Only
        // SaveDataError is caught; any other exception passes on to the caller.
        return text;
    }
}

// Without a GameManager the key is left out, which tells that case apart from a manager whose
// values are all zero.
void DumpGameManager(Json& dump) {
    // Looked up without UniqueObject::instance, which would mark the manager
    // initialised as a side effect of looking.
    const auto* game = engine::GameObject::FindObjectOfType<GameManager>(true);
    if (!game) return;
    dump["GameManager"] = {
        {"nowCoin", game->nowCoin},
        {"nowLotteryTicket", game->nowLotteryTicket},
        {"nowMagicClock", game->nowMagicClock},
        {"resultCoin", game->resultCoin},
        {"resultLotteryTicket", game->resultLotteryTicket},
        {"isTutorial", game->isTutorial},
        {"isBackGround", game->isBackGround},
        {"loaded", game->loaded},
    };
}

// Shows what is stored, not what the managers hold in memory, so a change that has not been saved
// yet does not appear. A flag that was never stored is null, distinct from a stored false.
void DumpSaveFlags(Json& dump) {
    Json flags = Json::object();
    for (const char* key : {"LastSave", "backTitle", "fromEnding", "AddMagicalClock", "isBGMPlay",
                            "isSEPlay", "isPushNotifySend"}) {
        flags[key] = StoredBool(key);
    }
    dump["saveFlags"] = flags;
}

void DumpNotifications(Json& dump) {
    const auto* recorder = engine::GameObject::FindObjectOfType<NotificationRecorder>(true);
    if (!recorder) return;
    // Begins as an array so that a recorder with nothing scheduled still gives an empty list. The
    // pending count is taken from this list, so the two agree.
    Json scheduled = Json::array();
    for (const auto& [tag, entry] : recorder->scheduled()) {
        scheduled.push_back({{"tag", tag}, {"message", entry.message}, {"seconds", entry.seconds}});
    }
    dump["notifications"] = {{"pending", scheduled.size()}, {"scheduled", scheduled}};
}

// The two managers are looked up independently, so either key can appear without the other.
void DumpDay(Json& dump) {
    if (const auto* days = engine::GameObject::FindObjectOfType<DayManager>(true)) {
        dump["DayManager"] = {{"day", days->day},
                              {"time", days->time},
                              {"loopCount", days->loopCount},
                              {"isNightEvent", days->isNightEvent},
                              {"isBackDate", days->isBackDate}};
    }
    if (const auto* clock = engine::GameObject::FindObjectOfType<TimeManager>(true)) {
        dump["TimeManager"] = {{"sleepSec", clock->sleepSec}};
    }
}

void DumpExecutors(Json& dump) {
    Json executors = Json::array();
    // Each ExecManager found gives one entry, labelled with the name of its game object; objects
    // sharing a name give separate entries with the same label.
    for (const ExecManager* e : engine::GameObject::FindObjectsOfType<ExecManager>(true)) {
        const ExecManager::Param& p = e->nowParam;
        executors.push_back({{"name", e->gameObject()->name()},
                             {"isInitialized", e->isInitialized},
                             {"execSpan", p.execSpan},
                             {"time", p.time},
                             {"totalTime", p.totalTime},
                             {"elapsedTime", p.elapsedTime},
                             {"duration", p.duration},
                             {"isActive", p.isActive},
                             {"isLoop", p.isLoop}});
    }
    dump["executors"] = executors;
}

}  // namespace

// The registered names are plain strings, independent of the C++ types: renaming a class does not
// change its name here, and changing the string changes what the type is registered as.
void CoreComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<SaveManager>("SaveManager");
    ComponentRegistry::Register<ConstantParam>("ConstantParam");
    ComponentRegistry::Register<LocalizeManager>("LocalizeManager");
    ComponentRegistry::Register<RandomEntry>("RandomEntry");
    ComponentRegistry::Register<SoundManager>("SoundManager");
    ComponentRegistry::Register<SpriteManager>("SpriteManager");
    ComponentRegistry::Register<SpriteAnimation>("SpriteAnimation");
    ComponentRegistry::Register<atlasManager>("atlasManager");
    ComponentRegistry::Register<TemplateFontReference>("TemplateFontReference");
    ComponentRegistry::Register<TemplateFontSetting>("TemplateFontSetting");
    ComponentRegistry::Register<NotificationRecorder>("NotificationRecorder");
    ComponentRegistry::Register<Aspect>("Aspect");
    ComponentRegistry::Register<FillBG>("FillBG");
    ComponentRegistry::Register<FillBG_Camera>("FillBG_Camera");
    ComponentRegistry::Register<cameraViewAdjust>("cameraViewAdjust");
    ComponentRegistry::Register<TimeManager>("TimeManager");
    ComponentRegistry::Register<DayManager>("DayManager");
    ComponentRegistry::Register<ExecManager>("ExecManager");
    ComponentRegistry::Register<ExecObject>("ExecObject");
    // Registering the component does not publish its methods; each ExecObject method to be called
    // by name needs a registration of its own.
    engine::PersistentCall::RegisterMethod<ExecObject>("ExecObject.Exec", &ExecObject::Exec);
    engine::PersistentCall::RegisterMethod<ExecObject>("ExecObject.LoadExec",
                                                       &ExecObject::LoadExec);
    engine::PersistentCall::RegisterMethod<ExecObject>("ExecObject.Finish", &ExecObject::Finish);
    RegisterParticipants();
    RegisterDump();
}

void CoreComponents::RegisterParticipants() {
    using P = Participants;
    // The clock is loaded again on return from the background to measure
    // the time away, and the day and the executors credit it.
    P::Join(P::Step::TimeManager, {.load = P::Call(&TimeManager::Load),
                                   .save = P::Call(&TimeManager::Save),
                                   .resume = P::Call(&TimeManager::Load)});
    // The one step here without a resume call: the values of GameManager are not loaded again on
    // return from the background, while the clock, the day and the executors are.
    P::Join(P::Step::GameManager,
            {.load = P::Call(&GameManager::Load), .save = P::Call(&GameManager::Save)});
    // Resume uses the same Load as the start, so that method can run several times in one session
    // and has to cope with an object that already holds values.
    P::Join(P::Step::DayManager, {.load = P::Call(&DayManager::Load),
                                  .save = P::Call(&DayManager::Save),
                                  .resume = P::Call(&DayManager::Load)});
    // These calls belong to GameManager, not to ExecManager: a single step covers the executors
    // together, whereas the clock and the day each load and save themselves.
    P::Join(P::Step::Executors, {.load = P::Call(&GameManager::LoadExecutors),
                                 .save = P::Call(&GameManager::SaveExecutors),
                                 .resume = P::Call(&GameManager::LoadExecutors)});
}

void CoreComponents::RegisterDump() {
    engine::StateDump::Register("GameManager", DumpGameManager);
    engine::StateDump::Register("saveFlags", DumpSaveFlags);
    engine::StateDump::Register("notifications", DumpNotifications);
    // The name given here need not match the keys written: DumpDay, registered as "DayManager",
    // also writes the "TimeManager" key.
    engine::StateDump::Register("DayManager", DumpDay);
    engine::StateDump::Register("executors", DumpExecutors);
}
