#include "ui/review_ViewObserver.h"

#include "core/DataError.h"
#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "ui/GameLinks.h"
#include "ui/MenuViewUtility.h"

void review_ViewObserver::OnEnable() {
    auto* window = gameObject()->GetComponent<MenuViewUtility>();
    if (!window) throw DataError("the window " + gameObject()->path() + " has no MenuViewUtility");
    window->initButton("BUTTON_yes", [this] { OnClickYes(); });
    window->initButton("BUTTON_no", [this] { OnClickNo(); });
    window->initButton("BUTTON_close", [this] { OnClickClose(); });
    window->SetCloseButtonAction([this] { OnClickClose(); });
    SaveManager& save = SaveManager::instance();
    if (save.HasKey(kKey)) {
        try {
            save.Read(kKey, canOneMoreReview);
        } catch (const SaveDataError& e) {
            // A damaged answer asks again rather than never.
            engine::Debug::LogError(std::string(kKey) + " is damaged: " + e.what());
            canOneMoreReview = true;
        }
    }
    if (!canOneMoreReview) gameObject()->SetActive(false);
}

void review_ViewObserver::Decline() {
    canOneMoreReview = false;
    SaveManager& save = SaveManager::instance();
    save.Write(kKey, false);
    save.Flush();
    gameObject()->SetActive(false);
}

void review_ViewObserver::OnClickYes() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    GameLinks::Open(kStoreLink);
    Decline();
}

void review_ViewObserver::OnClickNo() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
    Decline();
}

void review_ViewObserver::OnClickClose() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
    gameObject()->SetActive(false);
}
