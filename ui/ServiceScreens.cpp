/*
 * Connects the advertisement and screenshot screens to the rest of the game. Register enters their
 * component types, then plugs handlers into slots owned by the outing and the desktop video
 * player, so that those do not need to know the screens. The handlers look their screen up when
 * called and hold no pointer between calls. The dump function reads the same two advertisement
 * screens.
 */
#include "ui/ServiceScreens.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/StateDump.h"
#include "outing/OdekakeManager.h"
#include "services/DesktopRewardVideo.h"
#include "ui/ViewObserver_RewardVideo.h"
#include "ui/ViewObserver_ScreenShot.h"
#include "ui/windowAd_ViewObserver.h"

namespace {

using Json = engine::StateDump::Json;

void DumpAdScreens(Json& dump) {
    const auto* offer = engine::GameObject::FindObjectOfType<windowAd_ViewObserver>(true);
    const auto* card = engine::GameObject::FindObjectOfType<ViewObserver_RewardVideo>(true);
    if (!offer && !card) return;
    // Indexing adds to an "ads" section that is already there, so the entries written earlier
    // survive.
    Json& ads = dump["ads"];
    if (offer) {
        const engine::GameObject* icon = offer->adIcon.get();
        // A missing icon is reported at x 0.
        ads["window"] = {{"time", offer->time},
                         {"isAnimate", offer->isAnimate},
                         {"offerShown", offer->offerShown()},
                         {"iconX", icon ? icon->transform()->localPosition().x : 0.0f}};
    }
    if (card) {
        ads["card"] = {{"playing", card->playing()},
                       {"watchedToEnd", card->watchedToEnd()},
                       {"elapsed", card->elapsed()},
                       {"seconds", card->seconds()}};
    }
}

}  // namespace

void ServiceScreens::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<windowAd_ViewObserver>("windowAd_ViewObserver");
    ComponentRegistry::Register<ViewObserver_RewardVideo>("ViewObserver_RewardVideo");
    ComponentRegistry::Register<ViewObserver_ScreenShot>("ViewObserver_ScreenShot");
    OdekakeManager::changeAdTime.Plug([] {
        if (auto* offer = engine::GameObject::FindObjectOfType<windowAd_ViewObserver>(true))
            offer->ChangeOdekakeAdTime();
    });
    DesktopRewardVideo::play.Plug([](float seconds, DesktopRewardVideo::Playback playback) {
        auto* card = engine::GameObject::FindObjectOfType<ViewObserver_RewardVideo>(true);
        // Returns false when there is no card or the card refuses to play. The playback is moved,
        // so it belongs to the card's call from here on.
        return card && card->Play(seconds, std::move(playback));
    });
    // After the services' own "ads" section.
    engine::StateDump::Register("adScreens", DumpAdScreens);
}
