/*
 * Registers the service components under fixed names and adds sections to the engine's state dump.
 * Each Dump function reads live objects or static records and writes one section under its own key
 * into the Json it is given. Some leave the section out when their component is absent; others
 * write a reduced one. Register also clears state that outlives the scenes, so it belongs at the
 * start of a program, and it ends by calling RegisterDump.
 */
#include "services/ServicesComponents.h"

#include "core/SaveManager.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/StateDump.h"
#include "services/AdMobMediationController.h"
#include "services/AdRewardManager.h"
#include "services/AnalyticsManager.h"
#include "services/CloudMessaging.h"
#include "services/DesktopNotificationCenter.h"
#include "services/LocalNotification.h"
#include "services/PostSNS.h"
#include "services/RemoteConfigInitializer.h"
#include "services/RemoteConfigProvider.h"
#include "services/ScreenShot.h"
#include "services/ShowNewApp.h"
#include "services/SnsManager.h"
#include "services/reviewManager.h"

namespace {

using Json = engine::StateDump::Json;

template <class T>
const T* Find() {
    // Without UniqueObject::instance, which marks a manager initialised.
    return engine::GameObject::FindObjectOfType<T>(true);
}

void DumpAds(Json& dump) {
    const auto* videos = Find<AdMobMediationController>();
    const auto* rewards = Find<AdRewardManager>();
    // With neither object there is no ads key at all; with one, only its half is filled in.
    if (!videos && !rewards) return;
    Json ads = Json::object();
    if (videos) {
        // A braced list of name and value pairs becomes a JSON object; the plain list of three
        // weights below becomes an array.
        ads["video"] = {{"state", videos->State()},
                        {"loadDelay", videos->loadDelay},
                        {"failLoad", videos->failLoad},
                        {"videoSeconds", videos->videoSeconds},
                        {"hasReward", videos->hasReward},
                        {"isRewardReady", videos->isRewardReady},
                        {"requests", videos->counts.requests},
                        {"loaded", videos->counts.loaded},
                        {"failed", videos->counts.failed},
                        {"shown", videos->counts.shown},
                        {"rewarded", videos->counts.rewarded},
                        {"closed", videos->counts.closed}};
        // Beside the video object, not in it, and missing when there is no video controller.
        ads["isReady"] = videos->IsLoaded();
    }
    if (rewards) {
        ads["rewardWeight"] = {rewards->rewardWeight[0], rewards->rewardWeight[1],
                               rewards->rewardWeight[2]};
        ads["present"] = AdRewardManager::PresentName(rewards->present);
        ads["presentNum"] = rewards->presentNum;
        ads["isQuickReturn"] = rewards->isQuickReturn;
        ads["givenCount"] = rewards->givenCount;
    }
    dump["ads"] = ads;
}

void DumpRemoteConfig(Json& dump) {
    // Provider is not const because its first call may create the service, so the const from Find
    // is cast away. A dump taken before the first fetch can thus create the service, but starts no
    // fetch.
    auto* config = const_cast<RemoteConfigInitializer*>(Find<RemoteConfigInitializer>());
    if (!config) return;
    // Made an object up front, so having no active values gives {} and not null.
    Json active = Json::object();
    for (const auto& [key, value] : config->Provider().activeValues()) active[key] = value;
    dump["remoteConfig"] = {
        {"lastResult", config->lastResult}, {"fetchCount", config->fetchCount}, {"active", active}};
}

void DumpNotifications(Json& dump) {
    const DesktopNotificationCenter& center = DesktopNotificationCenter::Shared();
    // Read once, so that the remaining times in one dump are measured from the same moment.
    const std::int64_t now = engine::Clock::NowTicks();
    Json scheduled = Json::array();
    for (const auto& [tag, reminder] : center.pending()) {
        // The seconds are those left until the reminder is due, not a stored delay: a due time 90
        // seconds after now gives 90.
        scheduled.push_back(
            {{"tag", tag},
             {"message", reminder.message},
             {"title", reminder.title},
             {"seconds", (reminder.dueTicks - now) / engine::Clock::kTicksPerSecond}});
    }
    Json shown = Json::array();
    for (const auto& note : center.shown()) {
        shown.push_back({{"tag", note.tag},
                         {"title", note.title},
                         {"message", note.message},
                         {"onDesktop", note.onDesktop}});
    }
    // Stays an empty array when no LocalNotification is found; the centre's own lists are dumped
    // either way.
    Json requests = Json::array();
    if (const auto* wrapper = Find<Vamel::LocalNotification>()) {
        for (const auto& r : wrapper->requests()) {
            if (r.kind == Vamel::LocalNotification::Request::Kind::Add) {
                requests.push_back({{"add", r.tag}, {"seconds", r.seconds}});
            } else {
                requests.push_back({{"cancel", r.tag}});
            }
        }
    }
    dump["notifications"] = {{"pending", scheduled.size()},
                             {"scheduled", scheduled},
                             {"shown", shown},
                             {"requests", requests},
                             {"inBackground", center.inBackground()},
                             {"channels", center.channels()}};
}

void DumpShares(Json& dump) {
    // The posts are static and get listed even without a SnsManager; the fields taken from it are
    // then left out.
    const auto* sns = Find<SnsManager>();
    Json posts = Json::array();
    for (const auto& post : Vamel::PostSNS::posts()) {
        posts.push_back({{"message", post.message},
                         {"url", post.url},
                         {"path", post.path},
                         {"handedOver", post.handedOver}});
    }
    Json shares = {{"posts", posts}};
    if (sns) {
        // The window and the capture may be unset, so each pointer is tested before use and an
        // unset one reads as false.
        const engine::GameObject* window = sns->refCameraWindow.get();
        shares["filepath"] = sns->filepath;
        shares["captureCount"] = sns->captureCount;
        shares["confirmShown"] = window && window->activeInHierarchy();
        const Vamel::ScreenShot* capture = sns->screenShot.get();
        shares["waiting"] = capture && capture->waiting();
    }
    dump["shares"] = shares;
}

void DumpReview(Json& dump) {
    const auto* review = Find<reviewManager>();
    if (!review) return;
    const engine::GameObject* window = review->reviewWindow.get();
    // HasStore comes first, so the key is looked up only when a store exists. The same flag guards
    // GetString below.
    const bool stored =
        engine::PlayerPrefs::HasStore() && engine::PlayerPrefs::HasKey(reviewManager::kKey);
    // canOneMoreReview is null when nothing is stored, which tells it apart from a stored empty
    // string.
    dump["review"] = {
        {"shownCount", review->shownCount},
        {"lastAnswer", review->lastAnswer},
        {"windowShown", window && window->activeInHierarchy()},
        {"canOneMoreReview",
         stored ? Json(engine::PlayerPrefs::GetString(reviewManager::kKey)) : Json()}};
}

void DumpAnnouncement(Json& dump) {
    // A missing object is written as stage "gone" rather than left out, so a reader finds the
    // section either way.
    const auto* news = Find<ShowNewApp>();
    if (!news) {
        dump["announcement"] = {{"stage", "gone"}};
        return;
    }
    const engine::GameObject* view = news->viewObj.get();
    dump["announcement"] = {
        {"stage", news->stage},       {"hasNewApp", news->hasNewApp},
        {"name", news->appInfo.name}, {"storeLink", news->appInfo.GooglePlay},
        {"error", news->lastError},   {"viewShown", view && view->activeInHierarchy()},
        {"textUrl", news->textUrl}};
}

}  // namespace

void ServicesComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AdMobMediationController>("AdMobMediationController");
    ComponentRegistry::Register<AdRewardManager>("AdRewardManager");
    ComponentRegistry::Register<RemoteConfigInitializer>("RemoteConfigInitializer");
    ComponentRegistry::Register<Vamel::LocalNotification>("LocalNotification");
    ComponentRegistry::Register<Vamel::ScreenShot>("ScreenShot");
    ComponentRegistry::Register<Vamel::PostSNS>("PostSNS");
    ComponentRegistry::Register<SnsManager>("SnsManager");
    ComponentRegistry::Register<reviewManager>("reviewManager");
    ComponentRegistry::Register<ShowNewApp>("ShowNewApp");
    ComponentRegistry::Register<AnalyticsManager>("AnalyticsManager");
    ComponentRegistry::Register<Vamel::CloudMessaging>("CloudMessaging");
    // A new program: the desktop's centre and share record start empty.
    DesktopNotificationCenter::Shared().Reset();
    Vamel::PostSNS::ClearPosts();
    // The next object to need the shared provider builds it again, with the settings file looked
    // up afresh.
    RemoteConfigInitializer::ResetShared();
    RegisterDump();
}

void ServicesComponents::RegisterDump() {
    // Each name here matches the key its function writes into the dump, so the two must be changed
    // together.
    engine::StateDump::Register("ads", DumpAds);
    engine::StateDump::Register("remoteConfig", DumpRemoteConfig);
    // Replaces the frame's own view of the reminders: the centre holds them.
    engine::StateDump::Register("notifications", DumpNotifications);
    engine::StateDump::Register("shares", DumpShares);
    engine::StateDump::Register("review", DumpReview);
    engine::StateDump::Register("announcement", DumpAnnouncement);
}
