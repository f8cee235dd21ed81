/*
 * Fills the memory window from an outing event's data and wires up its way out. SetObj_Omoide
 * looks the event up in OdekakeManager, writes picture, place and texts into the widgets and
 * records the event there. SetCloseButton stores the caller's action, and Bind hangs it on the
 * close button and on the MenuViewUtility beside it. Open does the whole sequence for callers that
 * just want the window hidden again: find, activate, fill, then set the action.
 */
#include "ui/ViewObserver_Memory.h"

#include <cstdio>

#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/Button.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "outing/OdekakeManager.h"
#include "outing/PlaceManager.h"
#include "ui/MenuViewUtility.h"

// Listeners already on the share button are dropped first, so a tap plays the sound and runs
// startCapture once. The slot is read at tap time, so it may be plugged after this has run.
void ViewObserver_Memory::Awake() {
    if (engine::Button* share = snsButton.get()) {
        share->onClick().RemoveAllListeners();
        share->onClick().AddListener([] {
            SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
            startCapture();
        });
    }
}

bool ViewObserver_Memory::Open(int event) {
    // The search is asked to include inactive objects, because the close action below leaves the
    // window deactivated between showings.
    auto* window = engine::GameObject::FindObjectOfType<ViewObserver_Memory>(true);
    if (!window) return false;
    window->gameObject()->SetActive(true);
    window->SetObj_Omoide(event, false);
    // The raw pointer is held by the window's own closeAction_, so the action does not outlive the
    // window it hides. SetObj_Omoide may have refused the event by now; the window is open all the
    // same and can still be closed.
    window->SetCloseButton([window] {
        SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
        window->gameObject()->SetActive(false);
    });
    return true;
}

void ViewObserver_Memory::OnEnable() {
    Bind();
}

// An event that OdekakeManager does not know is logged and changes nothing: the earlier contents
// and shownEvent_ stay, and nothing is recorded.
void ViewObserver_Memory::SetObj_Omoide(int event, bool isNight) {
    OdekakeManager& outing = OdekakeManager::instance();
    if (!outing.IsEvent(event)) {
        engine::Debug::LogError("思い出: no outing event " + std::to_string(event));
        return;
    }
    shownEvent_ = event;
    const auto& e = outing.Event(event);
    if (engine::Image* entry = collectionImage.get()) entry->gameObject()->SetActive(false);
    if (engine::Image* picture = omideImage.get()) {
        picture->gameObject()->SetActive(true);
        picture->SetSprite(outing.GetSprite(e.PLACE, e.IMAGE_ID));
    }
    const PlaceManager& places = PlaceManager::instance();
    // Row 0 has the fixed key PLACENAME00. Other rows ask for the number one higher, so row 3 asks
    // for PLACENAME number 4.
    const int row = places.GetPlaceID(e.PLACE, false);
    LocalizeManager& texts = LocalizeManager::instance();
    if (engine::Text* label = placeText.get()) {
        label->SetText(texts.GetString(row == 0 ? std::string("PLACENAME00")
                                                : Utils::Numbered("PLACENAME", row + 1)));
    }
    if (engine::Image* icon = placeIconImage.get()) {
        // The icon number comes from GetPlaceID with the other flag, so it must not be replaced by
        // the row used for the name.
        icon->SetSprite(Utils::Numbered("LandIcon", places.GetPlaceID(e.PLACE, true) + 1));
    }
    if (engine::Text* label = titleText.get()) {
        label->SetText(texts.GetString(OdekakeManager::GetOdekakeNameKey(event, isNight)));
    }
    if (engine::Text* label = explainText.get()) {
        label->SetText(texts.GetString(OdekakeManager::GetOdekakeInfoKey(event, isNight)));
    }
    outing.RecordEvent(event);
}

void ViewObserver_Memory::SetCloseButton(Action action) {
    closeAction_ = std::move(action);
    Bind();
}

// Runs on each enable and on each SetCloseButton, so the old listeners are cleared first;
// otherwise one tap would run the action several times. The lambdas read closeAction_ when they
// fire, which lets a later action replace an earlier one, and an action not set yet is skipped.
void ViewObserver_Memory::Bind() {
    if (engine::Button* button = closeButton.get()) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] {
            GameManager::TapDownButtonMove(closeButton->gameObject(), 1);
            if (closeAction_) closeAction_();
        });
    }
    if (auto* window = GetComponent<MenuViewUtility>()) {
        window->SetCloseButtonAction([this] {
            if (closeAction_) closeAction_();
        });
    }
}

void ViewObserver_Memory::ReadFields(engine::ComponentReader& reader) {
    using engine::Need;
    reader.ComponentOf<engine::Image>("collectionImage", Need::Optional,
                                      [this](engine::Image* c) { collectionImage = c; });
    reader.ComponentOf<engine::Image>("omideImage", Need::Required,
                                      [this](engine::Image* c) { omideImage = c; });
    reader.ComponentOf<engine::Text>("placeText", Need::Required,
                                     [this](engine::Text* c) { placeText = c; });
    reader.ComponentOf<engine::Image>("placeIconImage", Need::Required,
                                      [this](engine::Image* c) { placeIconImage = c; });
    reader.ComponentOf<engine::Text>("titleText", Need::Required,
                                     [this](engine::Text* c) { titleText = c; });
    reader.ComponentOf<engine::Text>("explainText", Need::Required,
                                     [this](engine::Text* c) { explainText = c; });
    reader.ComponentOf<engine::Button>("closeButton", Need::Required,
                                       [this](engine::Button* c) { closeButton = c; });
    reader.ComponentOf<engine::Button>("snsButton", Need::Optional,
                                       [this](engine::Button* c) { snsButton = c; });
}

// Points each widget reference at the clone's own counterpart. A reference field added to the
// class needs its line here as well.
void ViewObserver_Memory::OnCloned(const engine::CloneMap& map) {
    collectionImage = map.Remap(collectionImage);
    omideImage = map.Remap(omideImage);
    placeText = map.Remap(placeText);
    placeIconImage = map.Remap(placeIconImage);
    titleText = map.Remap(titleText);
    explainText = map.Remap(explainText);
    closeButton = map.Remap(closeButton);
    snsButton = map.Remap(snsButton);
}
