/*
 * Connects the review window's three buttons and sends each answer through Answer, which passes it
 * to reviewManager and then closes the window. Whether another request is allowed is asked of
 * reviewManager, with canOneMoreReview as a copy of its reply.
 */
#include "ui/review_ViewObserver.h"

#include "core/DataError.h"
#include "core/SoundManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "services/reviewManager.h"
#include "ui/MenuViewUtility.h"

void review_ViewObserver::OnEnable() {
    auto* window = gameObject()->GetComponent<MenuViewUtility>();
    if (!window) throw DataError("the window " + gameObject()->path() + " has no MenuViewUtility");
    window->initButton("BUTTON_yes", [this] { OnClickYes(); });
    window->initButton("BUTTON_no", [this] { OnClickNo(); });
    window->initButton("BUTTON_close", [this] { OnClickClose(); });
    window->SetCloseButtonAction([this] { OnClickClose(); });
    canOneMoreReview = reviewManager::canOneMoreReview();
    // The window has already been enabled here, so when no request is allowed it takes itself down
    // again.
    if (!canOneMoreReview) gameObject()->SetActive(false);
}

void review_ViewObserver::Answer(void (reviewManager::*answer)()) {
    if (reviewManager* review = reviewManager::FindInstance()) {
        (review->*answer)();
    } else {
        engine::Debug::LogError("review_ViewObserver: the scene has no reviewManager");
    }
    // Read again after the answer, which may have changed it; read earlier, the copy could be out
    // of date.
    canOneMoreReview = reviewManager::canOneMoreReview();
    gameObject()->SetActive(false);
}

void review_ViewObserver::OnClickYes() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    Answer(&reviewManager::Yes);
}

void review_ViewObserver::OnClickNo() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
    Answer(&reviewManager::No);
}

void review_ViewObserver::OnClickClose() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
    Answer(&reviewManager::Close);
}
