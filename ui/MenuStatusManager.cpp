#include "ui/MenuStatusManager.h"

#include "engine/Debug.h"
#include "engine/Time.h"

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

bool MenuStatusManager::TakeBackKey() {
    const int frame = engine::Time::frameCount();
    if (backKeyFrame_ == frame) return false;
    backKeyFrame_ = frame;
    return true;
}
