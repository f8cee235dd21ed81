/*
 * Joins the user interface to the rest of the game at startup. Register enters the component
 * types, then hands over to helpers that plug screen handlers into slots of the lower layers, join
 * the load and save steps, and register the state dump sections. The handlers find their screen at
 * the time of the call, so they work across scene changes and choose a fallback when the screen is
 * absent. The dump functions read the screens' public state and write it as JSON, most of them
 * adding nothing when their screen does not exist.
 */
#include "ui/UiComponents.h"

#include <cstdio>

#include "core/DayManager.h"
#include "core/Hooks.h"
#include "core/Participants.h"
#include "core/SaveManager.h"
#include "core/SpriteAnimation.h"
#include "core/TimeManager.h"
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
#include "outing/OdekakeManager.h"
#include "ui/DebugActions.h"
#include "ui/DebugMenu.h"
#include "ui/EndingStoryManager.h"
#include "ui/GlobalViewObserver.h"
#include "ui/HelpManager.h"
#include "ui/Infomation.h"
#include "ui/MenuStatusManager.h"
#include "ui/MenuViewUtility.h"
#include "ui/NightRegistration.h"
#include "ui/NightSequence.h"
#include "ui/OdekakeResultManager.h"
#include "ui/OptionViewObserver.h"
#include "ui/ServiceScreens.h"
#include "ui/ShopBuyButton.h"
#include "ui/SlideWindowManager.h"
#include "ui/ViewObserver_Bag.h"
#include "ui/ViewObserver_BagPopup.h"
#include "ui/ViewObserver_BagRemove.h"
#include "ui/ViewObserver_Character.h"
#include "ui/ViewObserver_CharacterPopup.h"
#include "ui/ViewObserver_Collection.h"
#include "ui/ViewObserver_Information.h"
#include "ui/ViewObserver_ItemPopup.h"
#include "ui/ViewObserver_ItemShop.h"
#include "ui/ViewObserver_Kuji.h"
#include "ui/ViewObserver_KujiObtain.h"
#include "ui/ViewObserver_KujiPopup.h"
#include "ui/ViewObserver_Map.h"
#include "ui/ViewObserver_MapPopup.h"
#include "ui/ViewObserver_Memory.h"
#include "ui/ViewObserver_NewLand.h"
#include "ui/ViewObserver_PutBackItem.h"
#include "ui/ViewObserver_Reward.h"
#include "ui/ViewObserver_SaveWarning.h"
#include "ui/ViewObserver_SlideCollection.h"
#include "ui/ViewObserver_SlideLand.h"
#include "ui/ViewObserver_SlideWindow.h"
#include "ui/ViewObserver_Story.h"
#include "ui/ViewObserver_Top.h"
#include "ui/ViewObserver_backTitle.h"
#include "ui/ViewObserver_informationMemory.h"
#include "ui/ViewObserver_quitGame.h"
#include "ui/review_ViewObserver.h"

namespace {

using Json = engine::StateDump::Json;

// The two counters are the manager's own bookkeeping, while the list is gathered from the scene's
// windows. Having both in one section shows when they disagree.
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

// Entries are written in queue order, so the first one is the banner that is current.
void DumpBanners(Json& dump) {
    const auto* slides = engine::GameObject::FindObjectOfType<SlideWindowManager>(true);
    if (!slides) return;
    Json queue = Json::array();
    for (const auto& info : slides->addInfoList) {
        // Anything that is not CHAR is written as PLACE, so a further banner kind would need its
        // own name here.
        queue.push_back({{"type", info.type == SlideWindowManager::TYPE::CHAR ? "CHAR" : "PLACE"},
                         {"id", info.id}});
    }
    // An empty reference counts as not showing.
    const bool showing = slides->slideWindow && slides->slideWindow->activeSelf();
    dump["banners"] = {{"addInfoList", queue}, {"showing", showing}};
}

// Each channel is scaled to 0..255 and rounded by adding a half: 0.5 gives 127.5, then 128,
// printed as 80. White becomes "#FFFFFF". Alpha is left out. For channels within 0..1 the text
// takes seven characters and a terminator, which fits the buffer.
std::string ColorName(engine::Color c) {
    char hex[10];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", static_cast<int>(c.r * 255.0f + 0.5f),
                  static_cast<int>(c.g * 255.0f + 0.5f), static_cast<int>(c.b * 255.0f + 0.5f));
    return hex;
}

// Records what the shop shows and not what the item tables say: label text and colour, button
// state and cover are read from the row objects themselves.
void DumpShop(Json& dump) {
    const auto* shop = engine::GameObject::FindObjectOfType<ViewObserver_ItemShop>(true);
    if (!shop) return;
    Json rows = Json::array();
    for (const auto& node : shop->nodeInfoList) {
        engine::GameObject* row = node.obj.get();
        // A list entry whose row object is gone is left out, so positions in the dump can differ
        // from positions in nodeInfoList. The id identifies the row.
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
    // One flag for each entry of newObjList, in its order. An empty reference gives false and
    // keeps its place, so the later flags do not shift.
    for (const auto& mark : shop->newObjList) marks.push_back(mark && mark->activeSelf());
    dump["itemShop"] = {{"open", shop->gameObject()->activeInHierarchy()},
                        {"nowTabType", ItemManager::GetTypeString(shop->nowTabType)},
                        {"rows", rows},
                        {"newObjList", marks}};
}

// Ids come from BagManager and pictures from the screen, so an equipped item whose picture was not
// refreshed shows up as a mismatch in the same slot.
void DumpBag(Json& dump) {
    const auto* bag = engine::GameObject::FindObjectOfType<ViewObserver_Bag>(true);
    if (!bag) return;
    // FindInstance can give null, in which case each slot is written with id -1 while the rest of
    // the screen is still reported.
    const BagManager* slots = BagManager::FindInstance();
    Json shown = Json::array();
    for (int slot = 0; slot < ViewObserver_Bag::kSlots; ++slot) {
        const engine::Image* picture = bag->equipButtonInfo[slot].itemImage.get();
        const engine::GameObject* lock = bag->equipButtonInfo[slot].lockObj.get();
        shown.push_back({{"id", slots ? slots->GetEquipItemId(slot) : -1},
                         {"picture", picture ? picture->sprite() : ""},
                         {"lock", lock && lock->activeSelf()}});
    }
    // The chooser and the remove window start as null and stay so when the screen has no reference
    // to them. A closed window is different: it is written with "open" false.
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

// Mixes three sources: the manager's saved choice, the box and the screen. Only the manager is
// needed for the section to exist.
void DumpLottery(Json& dump) {
    const auto* kuji = engine::GameObject::FindObjectOfType<KujiManager>(true);
    if (!kuji) return;
    Json lottery = {{"isPresentSelect", kuji->isPresentSelect},
                    {"getKujiId", kuji->getKujiId},
                    {"getKujiIndex", kuji->getKujiIndex}};
    // Without a box its two fields are absent, which a reader can tell apart from a box at index
    // 0.
    if (const auto* box = engine::GameObject::FindObjectOfType<BoxGacha>(true)) {
        lottery["boxIndex"] = box->boxIndex;
        lottery["boxCount"] = box->count();
    }
    const auto* screen = engine::GameObject::FindObjectOfType<ViewObserver_Kuji>(true);
    // A scene without the lottery screen reports the same stage name as a closed one.
    lottery["stage"] =
        ViewObserver_Kuji::StageName(screen ? screen->stage() : ViewObserver_Kuji::Stage::Closed);
    Json rows = Json::array();
    if (const ViewObserver_KujiPopup* popup = screen ? screen->kujiPopupScript.get() : nullptr) {
        // Rows are listed only while the popup object is active, so rows kept from an earlier
        // opening are not taken for visible ones. Otherwise "prizeRows" is an empty list.
        if (popup->gameObject()->activeSelf()) {
            for (const auto& node : popup->nodeInfoList) {
                // buttonIndex is the prize's row in the lottery table and not the position in the
                // list, so the prize is looked up through it.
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

// The icons are written in slot order, each with the map row it stands for, followed by the state
// of the place popup.
void DumpMap(Json& dump) {
    const auto* map = engine::GameObject::FindObjectOfType<ViewObserver_Map>(true);
    if (!map) return;
    Json icons = Json::array();
    for (size_t k = 0; k < map->slots.size(); ++k) {
        const ViewObserver_Map::MapSlot& slot = map->slots[k];
        const engine::Image* icon = slot.iconImage.get();
        const engine::GameObject* badge = slot.completeObj.get();
        const engine::GameObject* mago = slot.magoObj.get();
        // slots and mapIDs are parallel, so mapIDs must hold an entry for each slot.
        icons.push_back({{"row", map->mapIDs[k]},
                         {"shown", icon && icon->gameObject()->activeSelf()},
                         {"stage", slot.stage},
                         {"complete", badge && badge->activeSelf()},
                         {"mago", mago && mago->activeSelf()}});
    }
    Json popup = nullptr;
    // With no popup reference the field stays null. The two labels are optional on their own, and
    // a missing one is written as empty text.
    if (const ViewObserver_MapPopup* p = map->mapPopupScript.get()) {
        const engine::Text* name = p->omoideNameText.get();
        const engine::Text* page = p->pageText.get();
        Json memories = Json::array();
        for (const auto& memory : p->getOmoideList) {
            // Whether a memory was seen is asked of the popup itself, so the dump follows the same
            // rule as the popup.
            memories.push_back({{"id", memory.id}, {"seen", p->IsSeen(memory)}});
        }
        popup = {{"open", p->gameObject()->activeInHierarchy()},
                 {"place", p->placeRow},
                 {"mapIconID", p->mapIconID},
                 {"nowOmoideNumber", p->nowOmoideNumber},
                 {"memories", memories},
                 {"omoideName", name ? name->text() : ""},
                 {"page", page ? page->text() : ""}};
    }
    dump["mapScreen"] = {{"open", map->gameObject()->activeInHierarchy()},
                         {"magoMapID", map->magoMapID},
                         {"icons", icons},
                         {"popup", popup}};
}

// Describes the list of characters and, when the screen refers to one, the detail window with its
// stories and ending buttons.
void DumpCharacters(Json& dump) {
    const auto* list = engine::GameObject::FindObjectOfType<ViewObserver_Character>(true);
    if (!list) return;
    Json entries = Json::array();
    for (size_t row = 0; row < list->charaAnimInfoList.size(); ++row) {
        const auto& info = list->charaAnimInfoList[row];
        // newNodeList is read with the row of charaAnimInfoList, so it must be at least as long.
        const engine::GameObject* mark = list->newNodeList[row].get();
        const engine::GameObject* complete = info.completeIconObj.get();
        const SpriteAnimation* anim = info.anim.get();
        entries.push_back({{"name", info.nameText ? info.nameText->text() : ""},
                           {"locked", anim && anim->isPause},
                           {"new", mark && mark->activeSelf()},
                           {"complete", complete && complete->activeSelf()}});
    }
    Json detail = nullptr;
    if (const ViewObserver_CharacterPopup* d = list->detail.get()) {
        Json stories = Json::array();
        for (const auto& entry : d->storyEntries) {
            stories.push_back({{"row", entry.row},
                               {"seen", entry.seen},
                               {"title", entry.title},
                               {"path", entry.root ? entry.root->path() : ""}});
        }
        // Three outcomes are kept apart: null for no button, "shown" false for a hidden one, and
        // "interactable" for one that is visible but cannot be pressed. The return type is spelled
        // out because the two returns differ in type.
        const auto ending = [](const engine::Button* b) -> Json {
            if (!b) return nullptr;
            return {{"shown", b->gameObject()->activeSelf()}, {"interactable", b->interactable()}};
        };
        detail = {{"open", d->gameObject()->activeInHierarchy()},
                  {"chara", d->charaIndex},
                  {"name", d->nameText ? d->nameText->text() : ""},
                  {"storyNumText", d->storyNumText ? d->storyNumText->text() : ""},
                  {"stories", stories},
                  {"goodEnd", ending(d->goodEndButton.get())},
                  {"normalEnd", ending(d->normalEndButton.get())}};
    }
    dump["characterScreen"] = {{"open", list->gameObject()->activeInHierarchy()},
                               {"built", list->isStart},
                               {"entries", entries},
                               {"detail", detail}};
}

// The development tools: whether this start has them, the menu's state and
// whether an ending can be jumped to.
void DumpDebug(Json& dump) {
    // Unlike the screens' dumps, this section is written in any case. The clock and the menu add
    // their fields only when they exist.
    Json debug = {{"enabled", DebugActions::Enabled()},
                  {"endingScreen", EndingStoryManager::FindInstance() != nullptr}};
    if (const auto* clock = engine::GameObject::FindObjectOfType<TimeManager>(true)) {
        // Both values are cut to whole numbers by the cast, so a fraction would not show in the
        // dump.
        debug["gameSpeed"] = static_cast<int>(clock->gameSpeed);
        debug["backgroundTime"] = static_cast<int>(clock->backgroundTime);
    }
    if (const DebugMenu* menu = DebugMenu::FindInstance()) {
        // "built" is whether the menu's object is active, separate from "open", which the menu
        // itself reports.
        debug["menu"] = {{"built", menu->gameObject()->activeSelf()},
                         {"open", menu->isOpen()},
                         {"overlay", menu->overlayShown()},
                         {"status", menu->status()}};
    }
    dump["debug"] = debug;
}

// Combines the album's list, its detail strip and its completion marks. The stored completion flag
// is added so that it can be compared with the button and the picture on screen.
void DumpAlbum(Json& dump) {
    const auto* album = engine::GameObject::FindObjectOfType<ViewObserver_Collection>(true);
    if (!album) return;
    Json entries = Json::array();
    for (const auto& node : album->nodeInfoList) entries.push_back(node.id);
    Json marks = Json::array();
    for (const auto& mark : album->newMarkObj) marks.push_back(mark && mark->activeSelf());
    // Takes references to components and asks their game object. The completion button and picture
    // below are checked directly with activeSelf instead.
    const auto shown = [](const auto& ref) { return ref && ref->gameObject()->activeSelf(); };
    // Without a save manager the completion flag is written as false.
    const SaveManager* save = SaveManager::FindInstance();
    dump["album"] = {
        {"open", album->gameObject()->activeInHierarchy()},
        {"tab", ViewObserver_Collection::TabName(album->nowTabType)},
        {"collectionNum", album->collectionNum ? album->collectionNum->text() : ""},
        {"entries", entries},
        {"detailOpen", album->isDetailOpen()},
        {"entryShown", album->OpenEntryId()},
        {"nowOpenNodeInfoIndex", album->nowOpenNodeInfoIndex},
        {"stripX", album->StripX()},
        {"isCollectionScroll", album->isCollectionScroll},
        {"arrows", {shown(album->arrowButton[0]), shown(album->arrowButton[1])}},
        {"newMarkObj", marks},
        {"completeButton", album->completeButton && album->completeButton->activeSelf()},
        {"completeImage", album->completeImage && album->completeImage->activeSelf()},
        // Stored once the first complete album was celebrated.
        {"isCompleteCollection", save && save->HasKey(ViewObserver_Collection::kCompleteKey)}};
}

// May give null; the handlers that use it check for that on every call, since the notice window
// need not exist in the current scene.
ViewObserver_Information* Notice() {
    return engine::GameObject::FindObjectOfType<ViewObserver_Information>(true);
}

ViewObserver_Kuji* LotteryScreen() {
    return engine::GameObject::FindObjectOfType<ViewObserver_Kuji>(true);
}

}  // namespace

// Components are entered first, then the hooks and the dump sections. The registered name is a
// separate string, so renaming a class does not change the name it is registered under. A new
// component of this layer needs a line here or in RegisterResults.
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
    ComponentRegistry::Register<ViewObserver_Map>("ViewObserver_Map");
    ComponentRegistry::Register<ViewObserver_MapPopup>("ViewObserver_MapPopup");
    ComponentRegistry::Register<ViewObserver_Character>("ViewObserver_Character");
    ComponentRegistry::Register<ViewObserver_CharacterPopup>("ViewObserver_CharacterPopup");
    ComponentRegistry::Register<DebugMenu>("DebugMenu");
    ComponentRegistry::Register<ViewObserver_Collection>("ViewObserver_Collection");
    // Enters the result windows' components and also plugs their handlers, so it must run once, as
    // part of this sequence.
    RegisterResults();
    ComponentRegistry::Register<OptionViewObserver>("OptionViewObserver");
    ComponentRegistry::Register<HelpManager>("HelpManager");
    ComponentRegistry::Register<ViewObserver_quitGame>("ViewObserver_quitGame");
    ComponentRegistry::Register<review_ViewObserver>("review_ViewObserver");
    // The clock wait's executor ends with this.
    engine::PersistentCall::RegisterMethod<ViewObserver_Top>("ViewObserver_Top.EnableClock",
                                                             &ViewObserver_Top::EnableClock);
    ServiceScreens::Register();
    RegisterParticipants();
    RegisterDump();
    NightRegistration::Register();
}

// Plugs the lower layers' slots into the menus, the lottery and the banners. Those layers call the
// slots without including any screen.
void UiComponents::RegisterParticipants() {
    using P = Participants;
    P::Join(P::Step::MagicalClockGift, {.start = [] {
                // Without the icon screen the step does nothing.
                if (auto* icons = engine::GameObject::FindObjectOfType<GlobalViewObserver>()) {
                    icons->ShowMagicalClockInfomation();
                }
            }});
    Hooks::windowOpen.Plug([] {
        const MenuStatusManager* menus = MenuStatusManager::FindInstance();
        // With no menu manager the answer is that no window is open.
        return menus && menus->isOpen();
    });
    KujiManager::openScreen.Plug([] {
        ViewObserver_Kuji* screen = LotteryScreen();
        // The result tells the lottery whether its screen really opened: false when there is no
        // screen, otherwise whatever Open returns.
        return screen && screen->Open();
    });
    KujiManager::resumeChoice.Plug([](int rank) {
        // Without a screen the rank is dropped here.
        if (ViewObserver_Kuji* screen = LotteryScreen()) screen->ResumeChoice(rank);
    });
    Hooks::showBanner.Plug(
        [](SlideBanner type, int id) { SlideWindowManager::instance().Add(type, id); });
}

// Enters the components of the result windows and connects OdekakeResultManager to loading and
// saving, the outing, the night and the help. Most handlers treat a missing manager as nothing to
// do; where the game would otherwise be left waiting, they take the step that moves it on.
void UiComponents::RegisterResults() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<OdekakeResultManager>("OdekakeResultManager");
    ComponentRegistry::Register<ViewObserver_Memory>("ViewObserver_Memory");
    ComponentRegistry::Register<ViewObserver_SlideCollection>("ViewObserver_SlideCollection");
    ComponentRegistry::Register<ViewObserver_informationMemory>("ViewObserver_informationMemory");
    ComponentRegistry::Register<ViewObserver_Reward>("ViewObserver_Reward");
    ComponentRegistry::Register<ViewObserver_PutBackItem>("ViewObserver_PutBackItem");
    ComponentRegistry::Register<ViewObserver_Information>("ViewObserver_Information");
    ComponentRegistry::Register<ViewObserver_SlideLand>("ViewObserver_SlideLand");
    ComponentRegistry::Register<ViewObserver_NewLand>("ViewObserver_NewLand");

    using P = Participants;
    using R = OdekakeResultManager;
    // LoadData and Save share one step, while LoadInit is joined at a step of its own, so that it
    // runs at that step's place in the load order. CallIfPresent names the member to call and no
    // object, because the manager belongs to a scene.
    P::Join(P::Step::OdekakeResultManager,
            {.load = P::CallIfPresent(&R::LoadData), .save = P::CallIfPresent(&R::Save)});
    P::Join(P::Step::OdekakeResultInit, {.load = P::CallIfPresent(&R::LoadInit)});

    Hooks::resultEnd.Plug([] {
        const R* results = R::FindInstance();
        // A missing manager counts as finished. Answering false would make whoever waits on this
        // hook wait for results that can never end.
        return !results || results->isResultEnd;
    });
    OdekakeManager::startResults.Plug([] {
        if (R* results = R::FindInstance()) results->StartDayResults();
    });
    // Turns the outing's notice key into one of the window's messages. A key that matches none of
    // the three is ignored, as is any key when there is no notice window.
    OdekakeManager::showNotice.Plug([](const std::string& key) {
        ViewObserver_Information* notice = Notice();
        if (!notice) return;
        if (key == OdekakeManager::kWentOutKey) {
            // The argument separates two messages of the same method: true for just having left,
            // false for still being away.
            notice->SetInfomation_WentOut(true);
        } else if (key == OdekakeManager::kStillOutKey) {
            notice->SetInfomation_WentOut(false);
        } else if (key == OdekakeManager::kCameBackKey && !R::FindInstance()) {
            // With results the came-back notice comes with them.
            notice->SetInfomation_ComeBack(nullptr, nullptr);
        }
    });
    // No notice window means nothing is shown, so the answer is false.
    OdekakeManager::noticeShown.Plug([] {
        const ViewObserver_Information* notice = Notice();
        return notice && notice->IsShown();
    });
    // The night calls three slots: begin, present and finish. Begin and finish can be skipped
    // without a manager, but present cannot, because the screen is still blacked out at that
    // point.
    NightSequence::resultsBegin.Plug([] {
        if (R* results = R::FindInstance()) results->BeginNight();
    });
    NightSequence::presentResults.Plug([] {
        if (R* results = R::FindInstance()) {
            results->PresentNight();
        } else {
            // With nobody to present the results, the blackout is closed here so that the night
            // can go on.
            NightSequence::closeBlackOut();
        }
    });
    NightSequence::resultsFinish.Plug([] {
        if (R* results = R::FindInstance()) results->FinishNight();
    });
    // The first start's help leads into the tutorial's conversations, shown
    // as a night's results; their close brings the tour.
    HelpManager::playTutorialStory.Plug([] {
        R* results = R::FindInstance();
        // Fetched with instance(), so the outing manager is required here, while the results
        // manager may be missing.
        OdekakeManager& outing = OdekakeManager::instance();
        // The tutorial's event log is created before the branch, so it exists whether or not there
        // are windows to show it, and before InitResult sets the results up.
        outing.CreateEventLog_tutorial();
        if (!results) {
            // Without a results manager no conversation can play, so the day is moved on directly
            // and the handler stops.
            DayManager::instance().SetNextDay();
            return;
        }
        // True marks the sequence as a night's, which makes the conversations follow one another
        // without a reward window between them.
        results->InitResult(true);
        // Checked right after InitResult, which may leave the sequence already ended. Opening the
        // story window then would start a conversation that is not there.
        if (results->isResultEnd) {
            // No conversation to play: straight on to the tour.
            NightSequence::closeBlackOut();
            return;
        }
        // Null selects the default close handler, TapStoryCloseButton, so the tutorial's
        // conversation continues through the ordinary chain.
        results->SetStoryWindow(nullptr);
    });
    // Dump is static, so it can be registered before any results manager exists.
    engine::StateDump::Register("result", &R::Dump);
}

// Each name equals the key its function writes into the dump, so keep the two the same when adding
// a section. The functions run when a dump is taken, not here, and look their objects up at that
// moment.
void UiComponents::RegisterDump() {
    engine::StateDump::Register("menus", DumpMenus);
    engine::StateDump::Register("banners", DumpBanners);
    engine::StateDump::Register("itemShop", DumpShop);
    engine::StateDump::Register("bagScreen", DumpBag);
    engine::StateDump::Register("lottery", DumpLottery);
    engine::StateDump::Register("mapScreen", DumpMap);
    engine::StateDump::Register("characterScreen", DumpCharacters);
    engine::StateDump::Register("debug", DumpDebug);
    engine::StateDump::Register("album", DumpAlbum);
}
