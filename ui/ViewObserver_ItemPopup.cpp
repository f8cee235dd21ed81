/*
 * Fills a popup with the picture and name of one item and runs a stored callback once when it
 * closes. The caller sets the contents with SetObj and the callback with SetCloseButton; the close
 * button and the window's close action both end in Close.
 */
#include "ui/ViewObserver_ItemPopup.h"

#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "items/ItemManager.h"
#include "ui/MenuViewUtility.h"

void ViewObserver_ItemPopup::SetObj(int id) {
    const ItemManager& items = ItemManager::instance();
    if (engine::Image* picture = itemImage.get()) picture->SetSprite(items.GetSprite(id));
    if (engine::Text* name = itemNameText.get()) name->SetText(items.GetItemName(id));
}

void ViewObserver_ItemPopup::SetCloseButton(Action action) {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    closeAction = std::move(action);
    Bind();
}

void ViewObserver_ItemPopup::OnEnable() {
    Bind();
}

void ViewObserver_ItemPopup::Bind() {
    if (engine::Button* button = closeButton.get()) {
        // Bind runs on enabling and again from SetCloseButton, so old listeners must go or one
        // press would call Close several times. The listener reads closeAction only when pressed,
        // so it uses the latest callback.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] { Close(); });
    }
    if (auto* window = GetComponent<MenuViewUtility>()) {
        window->SetCloseButtonAction([this] { Close(); });
    }
}

void ViewObserver_ItemPopup::Close() {
    // Hidden before the action runs, so that a window the action opens (or
    // this popup shown again for the next item) counts as the topmost.
    Action action = std::move(closeAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // Close then runs nothing.
    closeAction = nullptr;
    gameObject()->SetActive(false);
    if (action) action();
}

void ViewObserver_ItemPopup::ReadFields(engine::ComponentReader& reader) {
    reader.Object("itemImage", engine::Need::Required,
                  [this](engine::GameObject* o) { itemImage = o->GetComponent<engine::Image>(); });
    reader.Object("itemNameText", engine::Need::Required, [this](engine::GameObject* o) {
        itemNameText = o->GetComponent<engine::Text>();
    });
    reader.Object("closeButton", engine::Need::Required, [this](engine::GameObject* o) {
        closeButton = o->GetComponent<engine::Button>();
    });
}
