/*
 * Fills numbered placeholders in texts and wraps engine calls on objects so that a null pointer
 * does nothing.
 */
#include "core/Utils.h"

#include "engine/GameObject.h"

std::string Utils::ReplaceString(std::string text, const std::vector<std::string>& values) {
    for (size_t k = 1; k <= values.size(); ++k) {
        const std::string placeholder = "[p" + std::to_string(k) + "]";
        const std::string& value = values[k - 1];
        std::string result;
        size_t from = 0;
        for (size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, from)) {
            // The search goes on in the old text, behind the placeholder, so a value that holds
            // its own placeholder is not filled again and the loop ends.
            result.append(text, from, at - from).append(value);
            from = at + placeholder.size();
        }
        // Without a match `from` is still 0 and the text is copied whole.
        result.append(text, from, std::string::npos);
        text = std::move(result);
    }
    return text;
}

void Utils::SetActiveOnce(engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

void Utils::SafeDestroy(engine::Object* object) {
    if (object) engine::Object::Destroy(object);
}

void Utils::SafeDestroyImmediate(engine::Object* object) {
    if (object) engine::Object::DestroyImmediate(object);
}
