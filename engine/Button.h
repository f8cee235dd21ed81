#pragma once
// A clickable area: a click (press and release on it, no drag between)
// runs onClick while the button is interactable. Its target graphic (the
// Graphic on the same object unless set) is tinted with the colour of the
// current state.

#include "engine/Cloneable.h"
#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/EventHandlers.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"

namespace engine {

class Button : public Cloneable<Button>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
  public:
    Event& onClick() { return onClick_; }
    const Event& onClick() const { return onClick_; }

    // Interactable here and in every enclosing canvas group.
    bool IsInteractable() const;
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    Graphic* targetGraphic();
    const Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    Color normalColor() const { return normalColor_; }
    void SetNormalColor(Color c) { normalColor_ = c; }
    Color pressedColor() const { return pressedColor_; }
    void SetPressedColor(Color c) { pressedColor_ = c; }
    Color disabledColor() const { return disabledColor_; }
    void SetDisabledColor(Color c) { disabledColor_ = c; }
    // The tint for the current state (pressed while the pointer is held on it).
    Color currentTint() const;
    bool isPressed() const { return pressed_ && hovered_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

    void ReadFields(ComponentReader& reader) override;
    void OnCloned(const CloneMap& map) override;

  protected:
    void OnDisable() override;

  private:
    Event onClick_;
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Color normalColor_ = Color::white();
    Color pressedColor_ = {0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor_ = {0.78f, 0.78f, 0.78f, 0.5f};
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
