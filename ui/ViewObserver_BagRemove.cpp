/*
 * Shows the item of one filled bag slot and takes it out on request. The caller picks the slot
 * with Init, which TapRemoveButton then relies on, throwing if no slot was ever set. Taking out
 * returns one piece to ItemManager, empties the slot in BagManager, hides the window and tells the
 * bag screen.
 */
#include "ui/ViewObserver_BagRemove.h"

#include "core/DataError.h"
#include "core/SoundManager.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "ui/MenuViewUtility.h"
#include "ui/ViewObserver_Bag.h"

void ViewObserver_BagRemove::OnEnable() {
    if (auto* window = GetComponent<MenuViewUtility>()) {
        window->initButton("BUTTON_remove", [this] { TapRemoveButton(); });
    }
}

void ViewObserver_BagRemove::Init(int at) {
    slot = at;
    const int id = BagManager::instance().GetEquipItemId(slot);
    // For an empty slot the picture and name stay as they were, though slot already points to it.
    if (id == -1) return;
    const ItemManager& items = ItemManager::instance();
    if (engine::Image* picture = itemImage.get()) picture->SetSprite(items.GetSprite(id));
    if (engine::Text* name = itemNameText.get()) name->SetText(items.GetItemName(id));
}

void ViewObserver_BagRemove::TapRemoveButton() {
    if (slot < 0) throw DataError("ViewObserver_BagRemove: no slot to take out");
    BagManager& bag = BagManager::instance();
    // The id has to be read before Remove empties the slot, or there would be nothing to give
    // back.
    const int id = bag.GetEquipItemId(slot);
    if (id != -1) ItemManager::instance().AddItem(id, 1);
    bag.Remove(slot);
    gameObject()->SetActive(false);
    if (ViewObserver_Bag* owner = bagScript.get()) owner->SetEquipItem(slot, false);
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
}

void ViewObserver_BagRemove::ReadFields(engine::ComponentReader& reader) {
    reader.Object("itemImage", engine::Need::Required,
                  [this](engine::GameObject* o) { itemImage = o->GetComponent<engine::Image>(); });
    reader.Object("itemNameText", engine::Need::Required, [this](engine::GameObject* o) {
        itemNameText = o->GetComponent<engine::Text>();
    });
    reader.Object("bagScript", engine::Need::Required, [this](engine::GameObject* o) {
        bagScript = o->GetComponent<ViewObserver_Bag>();
    });
}
