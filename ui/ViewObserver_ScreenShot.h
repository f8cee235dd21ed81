#pragma once
// The window shown after a screen capture: "yes" shares the picture, "no",
// the close button and the back key close the window. Sharing belongs to
// the sharing service, which plugs `share` when it registers.

#include "core/Hooks.h"
#include "engine/Cloneable.h"

class ViewObserver_ScreenShot : public engine::Cloneable<ViewObserver_ScreenShot> {
  public:
    // Hands the last capture to the platform's share function. Without a
    // sharing service nothing can be shared: the player is told in the log.
    static inline Slot<void()> share{[] {}};
    static bool CanShare() { return share.plugged(); }

    void OnClickYes();
    void OnClickNo();

  protected:
    void OnEnable() override;
};
