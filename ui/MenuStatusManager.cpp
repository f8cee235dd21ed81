/*
 * Waking sets both open counts to 0; closing a menu or a popup then takes one off its own count,
 * not the other's.
 */
#include "ui/MenuStatusManager.h"

#include "engine/Debug.h"

void MenuStatusManager::OnAwake() {
    menuOpenCount = 0;
    popupOpenCount = 0;
    isInitialize = true;
}

void MenuStatusManager::DeleteMenuOpenCount() {
    --menuOpenCount;
    if (menuOpenCount < 0 && engine::Debug::isDebugBuild()) {
        engine::Debug::LogError(
            "menuOpenCountがマイナスになりました。メニューの開閉にミスがありそうです");
    }
}

void MenuStatusManager::DeletePopupOpenCount() {
    --popupOpenCount;
}
