/*
 * Adds press feedback beside a buy button; the effect comes first, and a missing Button component
 * simply means no cancel sound.
 */
#include "ui/ShopBuyButton.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"

void ShopBuyButton::OnPointerClick(const engine::PointerEventData&) {
    GameManager::TapDownButtonMove(gameObject(), 1.0f);
    const engine::Button* button = GetComponent<engine::Button>();
    if (button && !button->IsInteractable()) {
        SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
    }
}
