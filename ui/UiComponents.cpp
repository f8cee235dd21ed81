#include "ui/UiComponents.h"

#include "core/Hooks.h"
#include "core/Participants.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/PersistentCall.h"
#include "engine/StateDump.h"
#include "items/BoxGacha.h"
#include "items/KujiManager.h"
#include "ui/GlobalViewObserver.h"
#include "ui/MenuStatusManager.h"
#include "ui/MenuViewUtility.h"
#include "ui/SlideWindowManager.h"
#include "ui/ViewObserver_Kuji.h"
#include "ui/ViewObserver_KujiObtain.h"
#include "ui/ViewObserver_KujiPopup.h"
#include "ui/ViewObserver_SlideWindow.h"
#include "ui/ViewObserver_Top.h"
#include "ui/ViewObserver_backTitle.h"

namespace {

using Json = engine::StateDump::Json;

void DumpMenus(Json& dump) {
    const auto* menus = engine::GameObject::FindObjectOfType<MenuStatusManager>(true);
    if (!menus) return;
    Json open = Json::array();
    for (const MenuViewUtility* window : engine::GameObject::FindObjectsOfType<MenuViewUtility>()) {
        open.push_back({{"path", window->gameObject()->path()}, {"level", window->level}});
    }
    dump["menus"] = {{"menuOpenCount", menus->menuOpenCount},
                     {"popupOpenCount", menus->popupOpenCount},
                     {"open", open}};
}

void DumpBanners(Json& dump) {
    const auto* slides = engine::GameObject::FindObjectOfType<SlideWindowManager>(true);
    if (!slides) return;
    Json queue = Json::array();
    for (const auto& info : slides->addInfoList) {
        queue.push_back({{"type", info.type == SlideWindowManager::TYPE::CHAR ? "CHAR" : "PLACE"},
                         {"id", info.id}});
    }
    const bool showing = slides->slideWindow && slides->slideWindow->activeSelf();
    dump["banners"] = {{"addInfoList", queue}, {"showing", showing}};
}

void DumpLottery(Json& dump) {
    const auto* kuji = engine::GameObject::FindObjectOfType<KujiManager>(true);
    if (!kuji) return;
    Json lottery = {{"isPresentSelect", kuji->isPresentSelect},
                    {"getKujiId", kuji->getKujiId},
                    {"getKujiIndex", kuji->getKujiIndex}};
    if (const auto* box = engine::GameObject::FindObjectOfType<BoxGacha>(true)) {
        lottery["boxIndex"] = box->boxIndex;
        lottery["boxCount"] = box->count();
    }
    const auto* screen = engine::GameObject::FindObjectOfType<ViewObserver_Kuji>(true);
    lottery["stage"] =
        ViewObserver_Kuji::StageName(screen ? screen->stage() : ViewObserver_Kuji::Stage::Closed);
    Json rows = Json::array();
    if (const ViewObserver_KujiPopup* popup = screen ? screen->kujiPopupScript.get() : nullptr) {
        if (popup->gameObject()->activeSelf()) {
            for (const auto& node : popup->nodeInfoList) {
                const auto& prize = kuji->table().At(node.buttonIndex);
                rows.push_back({{"row", node.buttonIndex},
                                {"ITEM_ID", prize.ITEM_ID},
                                {"ITEM_NUM", prize.ITEM_NUM},
                                {"path", node.obj ? node.obj->path() : ""}});
            }
        }
    }
    lottery["prizeRows"] = rows;
    dump["lottery"] = lottery;
}

ViewObserver_Kuji* LotteryScreen() {
    return engine::GameObject::FindObjectOfType<ViewObserver_Kuji>(true);
}

}  // namespace

void UiComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<MenuStatusManager>("MenuStatusManager");
    ComponentRegistry::Register<MenuViewUtility>("MenuViewUtility");
    ComponentRegistry::Register<SlideWindowManager>("SlideWindowManager");
    ComponentRegistry::Register<ViewObserver_SlideWindow>("ViewObserver_SlideWindow");
    ComponentRegistry::Register<ViewObserver_Top>("ViewObserver_Top");
    ComponentRegistry::Register<GlobalViewObserver>("GlobalViewObserver");
    ComponentRegistry::Register<ViewObserver_Kuji>("ViewObserver_Kuji");
    ComponentRegistry::Register<ViewObserver_KujiPopup>("ViewObserver_KujiPopup");
    ComponentRegistry::Register<ViewObserver_KujiObtain>("ViewObserver_KujiObtain");
    ComponentRegistry::Register<ViewObserver_backTitle>("ViewObserver_backTitle");
    // The clock wait's executor ends with this.
    engine::PersistentCall::RegisterMethod<ViewObserver_Top>("ViewObserver_Top.EnableClock",
                                                             &ViewObserver_Top::EnableClock);
    RegisterParticipants();
    RegisterDump();
}

void UiComponents::RegisterParticipants() {
    using P = Participants;
    P::Join(P::Step::MagicalClockGift, {.start = [] {
                if (auto* icons = engine::GameObject::FindObjectOfType<GlobalViewObserver>()) {
                    icons->ShowMagicalClockInfomation();
                }
            }});
    Hooks::windowOpen.Plug([] {
        const MenuStatusManager* menus = MenuStatusManager::FindInstance();
        return menus && menus->isOpen();
    });
    KujiManager::openScreen.Plug([] {
        ViewObserver_Kuji* screen = LotteryScreen();
        return screen && screen->Open();
    });
    KujiManager::resumeChoice.Plug([](int rank) {
        if (ViewObserver_Kuji* screen = LotteryScreen()) screen->ResumeChoice(rank);
    });
    Hooks::showBanner.Plug(
        [](SlideBanner type, int id) { SlideWindowManager::instance().Add(type, id); });
}

void UiComponents::RegisterDump() {
    engine::StateDump::Register("menus", DumpMenus);
    engine::StateDump::Register("banners", DumpBanners);
    engine::StateDump::Register("lottery", DumpLottery);
}
