#include "engine/Button.h"

#include <nlohmann/json.hpp>

#include "engine/CanvasGroup.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace engine {
namespace {

bool ReadArgument(const nlohmann::json& value, CallArgument& out) {
    if (value.is_null())
        out = std::monostate{};
    else if (value.is_boolean())
        out = value.get<bool>();
    else if (value.is_number())
        out = value.get<double>();
    else if (value.is_string())
        out = value.get<std::string>();
    else
        return false;
    return true;
}

}  // namespace

bool Button::IsInteractable() const {
    return interactable_ && gameObject() && CanvasGroup::AllowsInteraction(*gameObject());
}

Graphic* Button::targetGraphic() const {
    if (Graphic* g = targetGraphic_.get()) return g;
    return GetComponent<Graphic>();
}

Color Button::currentTint() const {
    if (!IsInteractable()) return disabledColor_;
    return isPressed() ? pressedColor_ : normalColor_;
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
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
    pressed_ = hovered_ = false;
}

void Button::ReadFields(ComponentReader& reader) {
    interactable_ = reader.Bool("interactable", interactable_);
    normalColor_ = reader.ColorValue("normalColor", normalColor_);
    pressedColor_ = reader.ColorValue("pressedColor", pressedColor_);
    disabledColor_ = reader.ColorValue("disabledColor", disabledColor_);
    reader.Object("targetGraphic",
                  [this](GameObject* go) { targetGraphic_ = go->GetComponent<Graphic>(); });
    const nlohmann::json& calls = reader.Raw("onClick");
    if (calls.is_null()) return;
    if (!calls.is_array()) {
        reader.Error("onClick must be a list of calls");
        return;
    }
    // Calls are added in file order once their targets exist, so the order
    // of the list is the order they run in.
    for (const auto& entry : calls) {
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("call") ||
            !entry["target"].is_string() || !entry["call"].is_string()) {
            reader.Error("an onClick call needs a \"target\" path and a \"call\" name");
            continue;
        }
        PersistentCall call;
        call.call = entry["call"].get<std::string>();
        if (!PersistentCall::IsKnown(call.call)) {
            reader.Error("onClick: unknown call \"" + call.call + "\"");
            continue;
        }
        if (entry.contains("arg") && !ReadArgument(entry["arg"], call.arg)) {
            reader.Error("onClick: \"arg\" must be a boolean, number or string");
            continue;
        }
        reader.ObjectAt(entry["target"].get<std::string>(), "onClick",
                        [this, call = std::move(call)](GameObject* target) mutable {
                            call.target = target;
                            onClick_.AddPersistentCall(std::move(call));
                        });
    }
}

void Button::OnCloned(const CloneMap& map) {
    targetGraphic_ = map.Remap(targetGraphic_);
    onClick_.OnCloned(map);
}

}  // namespace engine
