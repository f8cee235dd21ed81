/*
 * Makes comment bubbles and runs each one through its short life. Spawn instantiates the template,
 * and SetText must then set the words and isMago before Start reads them to choose the speed.
 * Start launches the tweens and a delayed call that sets isFade; from then on Update lowers the
 * alpha through Fade until isKill is set and the object is destroyed.
 */
#include "visitors/CharaComment.h"

#include "core/DataError.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/TweenHelpers.h"

namespace {

constexpr float kRiseSeconds = 1.0f;
constexpr float kGrowSeconds = 0.9f;
constexpr float kWobbleSeconds = 0.5f;
constexpr float kWobbleDelay = 0.1f;
constexpr float kFadeAfter = 0.8f;

}  // namespace

engine::GameObject* CharaComment::Spawn(const engine::GameObject* bubbleTemplate,
                                        const engine::Vector3& at, const std::string& sprite,
                                        const std::string& msg, bool mago, const std::string& who) {
    engine::GameObject* root = engine::GameObject::Find(kRoot);
    if (!bubbleTemplate || !root) {
        throw DataError(who + ": no bubble template or no " + kRoot);
    }
    engine::GameObject* bubble =
        engine::Object::Instantiate(*bubbleTemplate, at, root->transform());
    if (!sprite.empty()) {
        if (engine::Image* picture = bubble->GetComponent<engine::Image>()) {
            picture->SetSprite(sprite);
            picture->SetNativeSize();
        }
    }
    if (CharaComment* comment = bubble->GetComponent<CharaComment>()) comment->SetText(msg, mago);
    return bubble;
}

void CharaComment::Awake() {
    image = GetComponent<engine::Image>();
    text = gameObject()->GetComponentInChildren<engine::Text>(true);
    // The bubble begins at size zero, so nothing shows before Start grows it to full size.
    transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
}

void CharaComment::SetText(const std::string& msg, bool mago) {
    isMago = mago;
    if (engine::Text* label = text.get()) label->SetText(msg);
}

void CharaComment::Start() {
    isDisplay = true;
    // For the slow kind the rise takes 2 s instead of 1, the growth 1.8 s instead of 0.9, and the
    // fade begins at 1.6 s instead of 0.8.
    const float slow = isMago ? 2.0f : 1.0f;
    engine::Transform* t = transform();
    // The target is relative to where the bubble was made: from local y 10 with the default
    // offsetY it rises to 100.
    engine::DOLocalMoveY(t, t->localPosition().y + offsetY, kRiseSeconds * slow)
        .SetEase(engine::Ease::OutBack);
    engine::DOScale(t, 1.0f, kGrowSeconds * slow).SetEase(engine::Ease::OutBack);
    engine::DOPunchRotation(t, {0.0f, 0.0f, 5.0f}, kWobbleSeconds * slow, 10, 1.0f)
        .SetDelay(kWobbleDelay * slow);
    engine::Tweens::DelayedCall(kFadeAfter * slow, [this] { isFade = true; }).SetTarget(this);
}

void CharaComment::Update() {
    if (isFade) Fade();
    // Tested after Fade, so the bubble goes in the same frame in which its alpha runs out.
    if (isKill) engine::Object::Destroy(gameObject());
}

void CharaComment::Fade() {
    engine::Text* label = text.get();
    // The label's own alpha is the running value, and the picture follows it. At alphaSpeed 1 a
    // frame of 0.02 s takes it from 1 to 0.98.
    float alpha = (label ? label->color().a : 1.0f) - alphaSpeed * engine::Time::deltaTime();
    if (alpha < 0.0f) {
        alpha = 0.0f;
        isKill = true;
    }
    if (label) label->SetAlpha(alpha);
    if (engine::Image* bubble = image.get()) bubble->SetAlpha(alpha);
}

void CharaComment::ReadFields(engine::ComponentReader& reader) {
    offsetY = reader.Float("offsetY", offsetY);
    alphaSpeed = reader.Float("alphaSpeed", alphaSpeed);
}
