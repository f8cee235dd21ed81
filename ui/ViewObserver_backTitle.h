#pragma once
// The window that asks whether to leave the game for the title. "Yes" saves
// and goes to the title; without a title scene to go to, it quits the game,
// which saves the same way. "No" and the back key close the window.

#include "engine/Cloneable.h"

class MenuViewUtility;

class ViewObserver_backTitle : public engine::Cloneable<ViewObserver_backTitle> {
  public:
    static constexpr const char* kTitleScene = "top";

    void OnClickYes();
    void OnClickNo();

  protected:
    // Runs after the window's MenuViewUtility has counted it open.
    void OnEnable() override;

  private:
    MenuViewUtility& Window();
};
