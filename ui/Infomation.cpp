/*
 * Runs a notice through three states. Start begins the rise, whose completion sets isFade; Update
 * does nothing before that, then lowers the text's alpha each frame; Kill ends it once, from
 * Update or OnDisable.
 */
#include "ui/Infomation.h"

#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TweenHelpers.h"

void Infomation::SetText(const std::string& value) {
    if (engine::Text* label = text.get()) label->SetText(value);
}

void Infomation::Start() {
    isDisplay = true;
    engine::Transform* t = transform();
    engine::DOLocalMoveY(t, t->localPosition().y + offsetY, moveTime)
        .SetTarget(t)
        .OnComplete([this] { isFade = true; });
}

void Infomation::Update() {
    if (!isFade || isKill) return;
    engine::Text* label = text.get();
    // With no text there is no alpha to count down, so the notice would never reach its end; it is
    // removed at once.
    if (!label) {
        Kill();
        return;
    }
    engine::Color c = label->color();
    // At alphaSpeed 1 and a frame of 0.25 s, alpha goes from 1 to 0.75; an exact 0 lasts one more
    // frame.
    const float alpha = c.a - alphaSpeed * engine::Time::deltaTime();
    if (alpha < 0.0f) {
        Kill();
        return;
    }
    c.a = alpha;
    label->SetColor(c);
    if (engine::Image* back = image.get()) {
        engine::Color b = back->color();
        b.a = alpha;
        back->SetColor(b);
    }
}

void Infomation::OnDisable() {
    Kill();
}

void Infomation::Kill() {
    // The flag is set before Destroy because OnDisable calls Kill again.
    if (isKill) return;
    isKill = true;
    engine::Object::Destroy(gameObject());
}

void Infomation::ReadFields(engine::ComponentReader& reader) {
    reader.Object("text", engine::Need::Required,
                  [this](engine::GameObject* o) { text = o->GetComponent<engine::Text>(); });
    reader.Object("image", engine::Need::Required,
                  [this](engine::GameObject* o) { image = o->GetComponent<engine::Image>(); });
    offsetY = reader.Float("offsetY", offsetY);
    moveTime = reader.Float("moveTime", moveTime);
    alphaSpeed = reader.Float("alphaSpeed", alphaSpeed);
}

void Infomation::OnCloned(const engine::CloneMap& map) {
    text = map.Remap(text);
    image = map.Remap(image);
}
