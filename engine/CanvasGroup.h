#pragma once
// Fades and disables a whole UI subtree: its alpha multiplies every
// picture and text below it; interactable off disables the buttons below;
// blocksRaycasts off lets the pointer pass through.

#include "engine/Cloneable.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

    // Whether every enabled group from this object up allows interaction.
    static bool AllowsInteraction(const class GameObject& object);

    void ReadFields(ComponentReader& reader) override;

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
