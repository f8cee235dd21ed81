#include "ui/UiComponents.h"

#include <cstdio>

#include "core/Hooks.h"
#include "core/Participants.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PersistentCall.h"
#include "engine/StateDump.h"
#include "engine/Text.h"
#include "items/BagManager.h"
#include "items/BoxGacha.h"
#include "items/ItemManager.h"
#include "items/KujiManager.h"
#include "ui/GlobalViewObserver.h"
#include "ui/HelpManager.h"
#include "ui/Infomation.h"
#include "ui/MenuStatusManager.h"
#include "ui/MenuViewUtility.h"
#include "ui/OptionViewObserver.h"
#include "ui/ShopBuyButton.h"
#include "ui/SlideWindowManager.h"
#include "ui/ViewObserver_Bag.h"
#include "ui/ViewObserver_BagPopup.h"
#include "ui/ViewObserver_BagRemove.h"
#include "ui/ViewObserver_ItemPopup.h"
#include "ui/ViewObserver_ItemShop.h"
#include "ui/ViewObserver_Kuji.h"
#include "ui/ViewObserver_KujiObtain.h"
#include "ui/ViewObserver_KujiPopup.h"
#include "ui/ViewObserver_SaveWarning.h"
#include "ui/ViewObserver_SlideWindow.h"
#include "ui/ViewObserver_Story.h"
#include "ui/ViewObserver_Top.h"
#include "ui/ViewObserver_ScreenShot.h"
#include "ui/ViewObserver_backTitle.h"
#include "ui/ViewObserver_quitGame.h"
#include "ui/review_ViewObserver.h"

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

std::string ColorName(engine::Color c) {
    char hex[10];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", static_cast<int>(c.r * 255.0f + 0.5f),
                  static_cast<int>(c.g * 255.0f + 0.5f), static_cast<int>(c.b * 255.0f + 0.5f));
    return hex;
}

void DumpShop(Json& dump) {
    const auto* shop = engine::GameObject::FindObjectOfType<ViewObserver_ItemShop>(true);
    if (!shop) return;
    Json rows = Json::array();
    for (const auto& node : shop->nodeInfoList) {
        engine::GameObject* row = node.obj.get();
        if (!row) continue;
        const engine::Transform* buy = row->transform()->Find("BUTTON_buy");
        const engine::Transform* cover = row->transform()->Find("cover");
        const engine::Text* count = node.itemNumText.get();
        rows.push_back({{"id", node.id},
                        {"itemNumText", count ? count->text() : ""},
                        {"numColor", count ? ColorName(count->color()) : ""},
                        {"buyInteractable",
                         buy && buy->gameObject()->GetComponent<engine::Button>()->interactable()},
                        {"cover", cover && cover->gameObject()->activeSelf()}});
    }
    Json marks = Json::array();
    for (const auto& mark : shop->newObjList) marks.push_back(mark && mark->activeSelf());
    dump["itemShop"] = {{"open", shop->gameObject()->activeInHierarchy()},
                        {"nowTabType", ItemManager::GetTypeString(shop->nowTabType)},
                        {"rows", rows},
                        {"newObjList", marks}};
}

void DumpBag(Json& dump) {
    const auto* bag = engine::GameObject::FindObjectOfType<ViewObserver_Bag>(true);
    if (!bag) return;
    const BagManager* slots = BagManager::FindInstance();
    Json shown = Json::array();
    for (int slot = 0; slot < ViewObserver_Bag::kSlots; ++slot) {
        const engine::Image* picture = bag->equipButtonInfo[slot].itemImage.get();
        const engine::GameObject* lock = bag->equipButtonInfo[slot].lockObj.get();
        shown.push_back({{"id", slots ? slots->GetEquipItemId(slot) : -1},
                         {"picture", picture ? picture->sprite() : ""},
                         {"lock", lock && lock->activeSelf()}});
    }
    Json chooser = nullptr;
    if (const ViewObserver_BagPopup* popup = bag->bagPopUpScript.get()) {
        Json rows = Json::array();
        for (const auto& node : popup->nodeInfoList) {
            rows.push_back(node.id);
        }
        chooser = {{"open", popup->gameObject()->activeInHierarchy()},
                   {"type", ItemManager::GetTypeString(popup->shownType)},
                   {"rows", rows}};
    }
    Json remove = nullptr;
    if (const ViewObserver_BagRemove* window = bag->removeScript.get()) {
        remove = {{"open", window->gameObject()->activeInHierarchy()}, {"slot", window->slot}};
    }
    dump["bagScreen"] = {{"open", bag->gameObject()->activeInHierarchy()},
                         {"slots", shown},
                         {"tapButtonNumber", bag->tapButtonNumber},
                         {"monologue", bag->monologue},
                         {"out", ViewObserver_Bag::IsOut()},
                         {"toasts", engine::GameObject::FindObjectsOfType<Infomation>().size()},
                         {"chooser", chooser},
                         {"remove", remove}};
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
    ComponentRegistry::Register<ViewObserver_Story>("ViewObserver_Story");
    ComponentRegistry::Register<ViewObserver_Kuji>("ViewObserver_Kuji");
    ComponentRegistry::Register<ViewObserver_KujiPopup>("ViewObserver_KujiPopup");
    ComponentRegistry::Register<ViewObserver_KujiObtain>("ViewObserver_KujiObtain");
    ComponentRegistry::Register<ViewObserver_backTitle>("ViewObserver_backTitle");
    ComponentRegistry::Register<ViewObserver_SaveWarning>("ViewObserver_SaveWarning");
    ComponentRegistry::Register<ViewObserver_ItemShop>("ViewObserver_ItemShop");
    ComponentRegistry::Register<ShopBuyButton>("ShopBuyButton");
    ComponentRegistry::Register<ViewObserver_Bag>("ViewObserver_Bag");
    ComponentRegistry::Register<ViewObserver_BagPopup>("ViewObserver_BagPopup");
    ComponentRegistry::Register<ViewObserver_BagRemove>("ViewObserver_BagRemove");
    ComponentRegistry::Register<Infomation>("Infomation");
    ComponentRegistry::Register<ViewObserver_ItemPopup>("ViewObserver_ItemPopup");
    ComponentRegistry::Register<OptionViewObserver>("OptionViewObserver");
    ComponentRegistry::Register<HelpManager>("HelpManager");
    ComponentRegistry::Register<ViewObserver_quitGame>("ViewObserver_quitGame");
    ComponentRegistry::Register<review_ViewObserver>("review_ViewObserver");
    ComponentRegistry::Register<ViewObserver_ScreenShot>("ViewObserver_ScreenShot");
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
    engine::StateDump::Register("itemShop", DumpShop);
    engine::StateDump::Register("bagScreen", DumpBag);
    engine::StateDump::Register("lottery", DumpLottery);
}
