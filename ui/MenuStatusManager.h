#pragma once
// How many windows are open. The scene is tapped, the day ends and the
// back-to-title window opens only while none is; the topmost window alone
// answers the back key.

#include "core/UniqueObject.h"
#include "engine/Cloneable.h"

class MenuStatusManager
    : public engine::Cloneable<MenuStatusManager, UniqueObject<MenuStatusManager>> {
  public:
    void AddMenuOpenCount() { ++menuOpenCount; }
    // Development builds report a count below 0: a window closed twice.
    void DeleteMenuOpenCount();
    void AddPopupOpenCount() { ++popupOpenCount; }
    void DeletePopupOpenCount();

    bool isMenuOpen() const { return menuOpenCount > 0; }
    bool isPopupOpen() const { return popupOpenCount > 0; }
    bool isOpen() const { return isMenuOpen() || isPopupOpen(); }
    // Whether a window opened at level is the topmost one.
    bool IsTop(int level) const { return menuOpenCount + popupOpenCount == level + 1; }
    int GetNextLevel() const { return menuOpenCount + popupOpenCount; }

    int menuOpenCount = 0;
    int popupOpenCount = 0;
    bool isInitialize = false;

  protected:
    void OnAwake() override;
};
