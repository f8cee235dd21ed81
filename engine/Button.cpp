/*
 * Pointer events set two flags, and the button looks pressed only while both hold: dragging off it
 * restores the normal tint, dragging back shows the pressed one again. Whether a click runs
 * onClick is decided when the click arrives, not at the press.
 */
#include "engine/Button.h"

#include <nlohmann/json.hpp>

#include "engine/CanvasGroup.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable_ && gameObject() && CanvasGroup::AllowsInteraction(*gameObject());
}

Graphic* Button::targetGraphic() {
    // The fallback is looked up on each call and never stored, so a Graphic added later is found.
    if (Graphic* g = targetGraphic_.get()) return g;
    return GetComponent<Graphic>();
}

const Graphic* Button::targetGraphic() const {
    if (const Graphic* g = targetGraphic_.get()) return g;
    return GetComponent<Graphic>();
}

Color Button::currentTint() const {
    // Disabled wins over pressed, even when the button loses interactability mid-press.
    if (!IsInteractable()) return disabledColor_;
    return isPressed() ? pressedColor_ : normalColor_;
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    // A press implies the pointer is here; without this, a press with no enter event before it
    // would not show.
    hovered_ = true;
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
}

void Button::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
}

void Button::OnDisable() {
    // Without this, a button disabled mid-press could come back still looking pressed.
    pressed_ = hovered_ = false;
}

void Button::ReadFields(ComponentReader& reader) {
    interactable_ = reader.Bool("interactable", interactable_);
    normalColor_ = reader.ColorValue("normalColor", normalColor_);
    pressedColor_ = reader.ColorValue("pressedColor", pressedColor_);
    disabledColor_ = reader.ColorValue("disabledColor", disabledColor_);
    // Without one, the button tints its own graphic.
    reader.ComponentOf<Graphic>("targetGraphic", Need::Optional,
                                [this](Graphic* graphic) { targetGraphic_ = graphic; });
    reader.Calls("onClick", onClick_);
}

void Button::OnCloned(const CloneMap& map) {
    targetGraphic_ = map.Remap(targetGraphic_);
    onClick_.OnCloned(map);
}

}  // namespace engine
