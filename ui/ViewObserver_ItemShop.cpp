/*
 * Lists the items on sale for the selected tab and carries out purchases. Enabling the window or
 * tapping a tab goes through TapTabButton, which updates the tabs and new marks and then has
 * BuildRows make the rows from ItemManager's table and the current coins. A row's buy button asks
 * CanBuy when pressed and then calls TapBuyButton, which changes the item count and the coins and
 * rebuilds the list. Rebuilding destroys the row objects, so code that runs after it must find its
 * row again by index, as FlashButton does.
 */
#include "ui/ViewObserver_ItemShop.h"

#include "core/ConstantParam.h"
#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/TemplateFontReference.h"
#include "engine/Button.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"
#include "items/ItemManager.h"
#include "ui/GlobalViewObserver.h"
#include "ui/MenuViewUtility.h"
#include "ui/TabButtons.h"
#include "visitors/BuyText.h"

namespace {

engine::Color FontColor(ColorType t) {
    return TemplateFontReference::instance().GetFontColor(t);
}

// For the pieces a row cannot do without: a missing child or a child without the component throws
// DataError naming the row and the piece. PartObject serves the optional pieces and gives null
// instead.
template <class T>
T* Part(engine::GameObject* row, const char* name) {
    engine::Transform* found = row->transform()->Find(name);
    T* part = found ? found->gameObject()->GetComponent<T>() : nullptr;
    if (!part) throw DataError("the shop row " + row->path() + " has no " + name);
    return part;
}

engine::GameObject* PartObject(engine::GameObject* row, const char* name) {
    engine::Transform* found = row->transform()->Find(name);
    return found ? found->gameObject() : nullptr;
}

int ItemMax() {
    return ConstantParam::instance().GetIntValue("itemMax");
}

// The owned count of an item, or -1 when it is not owned.
int OwnedCount(const ItemManager& items, int id) {
    for (const auto& entry : items.itemList) {
        // An entry with number 0 gives 0 and not -1, so a listed item counts as owned even when
        // none is left.
        if (entry.id == id) return entry.number;
    }
    return -1;
}

}  // namespace

void ViewObserver_ItemShop::Start() {
    for (int i = 0; i < kTabCount; ++i) {
        if (engine::Button* tab = tabButton[i].get()) {
            tab->onClick().RemoveAllListeners();
            // The index is captured by value, so each tab keeps its own number after the loop
            // ends.
            tab->onClick().AddListener([this, i] { TapTabButton(i, false); });
        }
    }
    if (copyObj) copyObj->SetActive(false);
}

void ViewObserver_ItemShop::OnEnable() {
    if (auto* window = GetComponent<MenuViewUtility>()) {
        window->initButton("BUTTON_close", [this] { Close(); });
        window->SetCloseButtonAction([this] { Close(); });
    }
    // copyObj is the pattern for the rows and stays hidden; AddRow activates the copies.
    if (copyObj) copyObj->SetActive(false);
    // Rebuilding on enable picks up coins and counts that changed while the shop was closed.
    // Passing true leaves the scroll position alone and plays no sound.
    TapTabButton(static_cast<int>(nowTabType), true);
}

void ViewObserver_ItemShop::Close() {
    // When a GlobalViewObserver exists, closing is left to its shop icon; the cancel sound and the
    // hiding here are for a scene without one.
    if (auto* icons = engine::GameObject::FindObjectOfType<GlobalViewObserver>()) {
        icons->OnClick(kShopIcon);
    } else {
        SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
        gameObject()->SetActive(false);
    }
}

void ViewObserver_ItemShop::TapTabButton(int index, bool isInit) {
    if (index < 0 || index >= kTabCount) {
        throw DataError("ViewObserver_ItemShop: no tab " + std::to_string(index));
    }
    // Set before the calls below, because ShowNewMark compares against it and BuildRows lists its
    // type.
    nowTabType = static_cast<type>(index);
    TabButtons::Select(tabButton, index, selectedImage, unselectedImage);
    ShowNewMark(type::TOOL, newObjList[0].get());
    ShowNewMark(type::SECRET, newObjList[1].get());
    if (!isInit) {
        if (engine::ScrollRect* scroll = scrollRect.get())
            scroll->SetVerticalNormalizedPosition(1.0f);
        SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    }
    BuildRows();
    // Comes after ShowNewMark, which may just have cleared new flags.
    GameManager::instance().RefreshNewMark();
}

void ViewObserver_ItemShop::ShowNewMark(type t, engine::GameObject* mark) {
    ItemManager& items = ItemManager::instance();
    // With new tools and the food tab open, the tool mark shows and its flag stays. Tapping the
    // tool tab makes show false, which clears the flag and hides the mark. The flag is cleared
    // even when there is no mark object.
    const bool show = items.hasNew(t) && nowTabType != t;
    if (!show) items.deleteNew(t);
    if (mark) mark->SetActive(show);
}

bool ViewObserver_ItemShop::CanBuy(int id, int coins) {
    const ItemManager& items = ItemManager::instance();
    if (coins < items.Row(id).PRICE) return false;
    const int owned = OwnedCount(items, id);
    if (owned < 0) return true;
    // With itemMax at 10, for example, a consumable held 9 times can still be bought and one held
    // 10 times cannot. A permanent item already owned is refused whatever its count.
    return items.IsComsume(id) && owned < ItemMax();
}

void ViewObserver_ItemShop::BuildRows() {
    for (NodeInfo& node : nodeInfoList) {
        // The old rows go immediately, so they do not stand beside the new ones under the same
        // parent.
        if (node.obj) engine::Object::DestroyImmediate(node.obj.get());
    }
    nodeInfoList.clear();
    const int coins = GameManager::instance().nowCoin;
    if (engine::Text* label = nowCoinText.get()) label->SetText(std::to_string(coins));
    // The coin label is already updated at this point, so it stays right even without a row to
    // copy.
    if (!copyObj) return;
    const ItemManager& items = ItemManager::instance();
    const std::string& shown = ItemManager::GetTypeString(nowTabType);
    const int rows = static_cast<int>(items.table().list.size());
    // The id is the index into the table, so rows appear in table order.
    for (int id = 0; id < rows; ++id) {
        if (items.IsInShop(id) && items.Row(id).TYPE == shown) AddRow(id, coins);
    }
}

void ViewObserver_ItemShop::AddRow(int id, int coins) {
    const ItemManager& items = ItemManager::instance();
    const auto& param = items.Row(id);
    engine::GameObject* row = engine::Object::Instantiate(*copyObj, copyObj->transform()->parent());
    row->SetName("row" + std::to_string(nodeInfoList.size()));
    row->SetActive(true);
    // This is the position the row gets from push_back at the end; the buy button hands it on so
    // that the rebuilt row can be found and flashed.
    const int index = static_cast<int>(nodeInfoList.size());

    Part<engine::Image>(row, "itemImage")->SetSprite(items.GetSprite(id));
    Part<engine::Text>(row, "itemName")->SetText(items.GetItemName(id));
    Part<engine::Text>(row, "itemDescription")->SetText(items.GetDescriptionName(id));

    const int owned = OwnedCount(items, id);
    const bool consumable = items.IsComsume(id);
    // Only a consumable can be full. An owned permanent item keeps a pressable button, and CanBuy
    // turns the press down.
    const bool full = owned >= 0 && consumable && owned >= ItemMax();
    engine::Text* count = Part<engine::Text>(row, "itemNumText");
    if (owned < 0) {
        count->SetText("0");
        count->SetColor(FontColor(ColorType::Black));
    } else if (consumable) {
        count->SetText(std::to_string(owned));
        count->SetColor(FontColor(full ? ColorType::Red : ColorType::Black));
    } else {
        count->SetText("∞");
        count->SetColor(FontColor(ColorType::Black));
    }

    const bool poor = coins < param.PRICE;
    engine::Text* price = Part<engine::Text>(row, "price");
    price->SetText(std::to_string(param.PRICE));
    price->SetColor(FontColor(poor ? ColorType::Red : ColorType::Black));
    if (engine::GameObject* cover = PartObject(row, "cover")) cover->SetActive(poor);

    engine::Button* buy = Part<engine::Button>(row, "BUTTON_buy");
    buy->SetInteractable(!full);
    buy->onClick().RemoveAllListeners();
    // The coins are read again at the press instead of using the coins parameter, which dates from
    // when the row was built.
    buy->onClick().AddListener([this, id, index, buy] {
        // The cover stands for "not enough coins"; the button answers only to
        // a buy the player can make.
        if (!CanBuy(id, GameManager::instance().nowCoin)) {
            SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
            return;
        }
        // The position is passed by value because the buy destroys this row and its button.
        TapBuyButton(id, index, buy->transform()->position());
    });

    const bool permanentOwned = owned >= 0 && !consumable;
    for (const char* marker : {"owned1", "owned2"}) {
        if (engine::GameObject* mark = PartObject(row, marker)) mark->SetActive(permanentOwned);
    }
    nodeInfoList.push_back({row, count, id});
}

// Carries out the buy without checking it, so a caller must have asked CanBuy first. A row of -1
// means there is no row to flash.
void ViewObserver_ItemShop::TapBuyButton(int id, int row, engine::Vector3 position) {
    ItemManager& items = ItemManager::instance();
    SoundManager::instance().PlaySE(SoundData::SE::BUY);
    items.AddItem(id, 1);
    GameManager::instance().AddCoin(-items.Row(id).PRICE);
    if (buyTextTemplate) {
        engine::GameObject* rising = engine::Object::Instantiate(*buyTextTemplate, transform());
        if (auto* text = rising->GetComponent<BuyText>()) {
            text->SetMove(position + kBuyTextOffset, "+1");
        }
    }
    // One buy can change other rows as well: with 100 coins and two items at 60, buying one leaves
    // 40, and the other row gets a red price and its cover.
    BuildRows();
    if (row == -1) return;
    nowbuttonIndex = row;
    engine::Tweens::DelayedCall(kFlashDelay, [this, row] {
        FlashButton(row);
    }).SetTarget(transform());
}

void ViewObserver_ItemShop::FlashButton(int row) {
    // The list may have been rebuilt during the delay. After a switch from a tab with 8 rows to
    // one with 3, index 6 no longer exists and nothing flashes.
    if (row < 0 || row >= static_cast<int>(nodeInfoList.size())) return;
    engine::GameObject* rowObj = nodeInfoList[row].obj.get();
    if (!rowObj) return;
    engine::GameObject* button = PartObject(rowObj, "BUTTON_buy");
    const auto* face = button ? button->GetComponent<engine::Image>() : nullptr;
    if (!face) return;
    // The flash is a separate image laid over the button with the same place, scale and size, so
    // the button itself is neither scaled nor faded.
    engine::GameObject* flash =
        engine::GameObject::Create("BuyFlash", button->transform()->parent());
    flash->transform()->SetLocalPosition(button->transform()->localPosition());
    flash->transform()->SetLocalScale(button->transform()->localScale());
    flash->transform()->SetSizeDelta(button->transform()->sizeDelta());
    auto* image = flash->AddComponent<engine::Image>();
    image->SetSprite(face->sprite());
    // Without this the fading image would catch presses meant for the button under it.
    image->SetRaycastTarget(false);
    engine::DOScale(flash->transform(), 1.2f, kFlashSeconds);
    engine::DOFade(image, 0.0f, kFlashSeconds).OnComplete([flash] {
        engine::Object::Destroy(flash);
    });
}

void ViewObserver_ItemShop::ReadFields(engine::ComponentReader& reader) {
    TabButtons::Read(reader, tabButton, selectedImage, unselectedImage);
    reader.Object("nowCoinText", engine::Need::Required,
                  [this](engine::GameObject* o) { nowCoinText = o->GetComponent<engine::Text>(); });
    reader.Object("scrollRect", engine::Need::Required, [this](engine::GameObject* o) {
        scrollRect = o->GetComponent<engine::ScrollRect>();
    });
    reader.Object("copyObj", engine::Need::Required,
                  [this](engine::GameObject* o) { copyObj = o; });
    reader.Prefab("buyText", engine::Need::Required,
                  [this](const engine::GameObject* p) { buyTextTemplate = p; });
    reader.Objects("newObjList", engine::Need::Required,
                   [this](std::vector<engine::GameObject*> marks) {
                       // Surplus marks are ignored and absent ones leave an empty reference, which
                       // ShowNewMark accepts.
                       for (size_t i = 0; i < marks.size() && i < newObjList.size(); ++i)
                           newObjList[i] = marks[i];
                   });
}
