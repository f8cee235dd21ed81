/*
 * Shows one prize's name, count and picture, then waits for a fresh press to dismiss itself.
 * Enabling the object disarms it, Init fills it in from a prize row, and Update arms it again once
 * the button is up. The press that follows hides it and calls ObtainClosed on the popup, which
 * takes down the choice as well.
 */
#include "ui/ViewObserver_KujiObtain.h"

#include "core/SoundManager.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "items/ItemManager.h"
#include "items/KujiManager.h"
#include "ui/MenuViewUtility.h"
#include "ui/ViewObserver_KujiPopup.h"

namespace {

template <class T>
engine::Ref<T> ComponentOf(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void ViewObserver_KujiObtain::OnEnable() {
    // The press that chose the prize must not close this at once.
    armed = false;
    if (auto* menu = GetComponent<MenuViewUtility>()) menu->SetCloseButtonAction(nullptr);
}

// Takes a row of the prize table, not an item ID; the item and its count come from that row. An
// ITEM_NUM of 3 puts "×3" behind the name.
void ViewObserver_KujiObtain::Init(int prizeRow) {
    row = prizeRow;
    const auto& prize = KujiManager::instance().table().At(row);
    ItemManager& items = ItemManager::instance();
    if (engine::Text* label = nameText.get()) {
        label->SetText(items.GetItemName(prize.ITEM_ID) + "×" + std::to_string(prize.ITEM_NUM));
    }
    if (engine::Image* picture = itemImage.get())
        picture->SetSprite(items.GetSprite(prize.ITEM_ID));
}

void ViewObserver_KujiObtain::Update() {
    // If the choosing press is held for three frames, the fourth arms the window and returns, so
    // the fifth is the earliest that can close it.
    if (!armed) {
        armed = !engine::Input::GetMouseButton(0);
        return;
    }
    if (!engine::Input::GetMouseButtonDown(0)) return;
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    gameObject()->SetActive(false);
    if (ViewObserver_KujiPopup* popup = kujiPopupScript.get()) popup->ObtainClosed();
}

void ViewObserver_KujiObtain::ReadFields(engine::ComponentReader& reader) {
    reader.Object("kujiPopupScript", engine::Need::Required, [this](engine::GameObject* o) {
        kujiPopupScript = ComponentOf<ViewObserver_KujiPopup>(o);
    });
    reader.Object("nameText", engine::Need::Required,
                  [this](engine::GameObject* o) { nameText = ComponentOf<engine::Text>(o); });
    reader.Object("itemImage", engine::Need::Required,
                  [this](engine::GameObject* o) { itemImage = ComponentOf<engine::Image>(o); });
}
