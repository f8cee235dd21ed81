#pragma once
// The window that asks for a review of the game. "Yes" opens the store
// page and "no" declines: either way it is never asked again. The close
// button only closes it, so it may ask another time. The answer is kept by
// the scene's reviewManager, the one place that stores it.

#include "engine/Cloneable.h"

class reviewManager;

class review_ViewObserver : public engine::Cloneable<review_ViewObserver> {
  public:
    void OnClickYes();
    void OnClickNo();
    void OnClickClose();

    bool canOneMoreReview = true;

  protected:
    void OnEnable() override;

  private:
    // The scene's reviewManager; without one the window only closes.
    void Answer(void (reviewManager::*answer)());
};
