/*
 * Plays a one-shot floating label: SetMove fills and places it, then starts a rise and a fade side
 * by side, and the end of the fade destroys the object.
 */
#include "visitors/BuyText.h"

#include "core/DataError.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "engine/TweenHelpers.h"

void BuyText::SetMove(engine::Vector3 startPos, const std::string& text) {
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) throw DataError("BuyText on " + gameObject()->path() + " has no Text");
    label->SetText(text);
    engine::Transform* t = transform();
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    t->SetPosition(startPos);
    engine::DOMove(t, startPos + engine::Vector3(0.0f, kRise, 0.0f), 1.0f);
    // The fade waits 0.5 s and runs 0.25 s, so the object goes at 0.75 s.
    engine::DOFade(label, 0.0f, 0.25f)
        .SetDelay(0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { engine::Object::Destroy(gameObject()); });
}
