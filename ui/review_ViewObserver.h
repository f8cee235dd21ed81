#pragma once
// The window that asks for a review of the game. "Yes" opens the store
// page and "no" declines: either way it is never asked again. The close
// button only closes it, so it may ask another time.

#include "engine/Cloneable.h"

class MenuViewUtility;

class review_ViewObserver : public engine::Cloneable<review_ViewObserver> {
  public:
    static constexpr const char* kKey = "canOneMoreReview";
    static constexpr const char* kStoreLink = "Android_AppURL";

    void OnClickYes();
    void OnClickNo();
    void OnClickClose();

    bool canOneMoreReview = true;

  protected:
    void OnEnable() override;

  private:
    void Decline();
};
