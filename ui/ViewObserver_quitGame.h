#pragma once
// The title's window that asks whether to quit the game: "yes" quits the
// app, "no" and the back key close the window.

#include "engine/Cloneable.h"

class MenuViewUtility;

class ViewObserver_quitGame : public engine::Cloneable<ViewObserver_quitGame> {
  public:
    void OnClickYes();
    void OnClickNo();

  protected:
    // Runs after the window's MenuViewUtility has counted it open.
    void OnEnable() override;
};
