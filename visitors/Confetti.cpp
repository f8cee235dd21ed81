/*
 * Draws a piece's random traits once in Awake and then moves it by hand in Update. Gravity changes
 * only the velocity, while spin and sway run on clocks of their own, and the sway goes straight
 * into the position without touching the velocity.
 */
#include "visitors/Confetti.h"

#include <cmath>

#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

namespace {

bool Half() {
    // The integer range leaves out its upper end, so the draw is 0 or 1.
    return engine::Random::Range(0, 2) == 0;
}

}  // namespace

void Confetti::Awake() {
    if (!colorSprite.empty()) {
        ShowPicture(colorSprite[engine::Random::Range(0, static_cast<int>(colorSprite.size()))]);
    }
    const float s = engine::Random::Range(0.5f, 1.3f);
    transform()->SetLocalScale({s, s, s});
    velocity = {engine::Random::Range(0.0f, 250.0f), engine::Random::Range(-100.0f, 0.0f), 0.0f};
    if (Half()) velocity.x = -velocity.x;
    gravity = engine::Random::Range(10.0f, 20.0f);
    rotationMoveSpeed = engine::Random::Range(500.0f, 1000.0f);
    isPlusRotation = Half();
    randomSwingRangeX = engine::Random::Range(100.0f, 400.0f);
    randomSwingSpeedX = engine::Random::Range(5.0f, 30.0f);
    isSin = Half();
}

void Confetti::ShowPicture(const std::string& name) {
    // An Image is preferred; a piece with neither component keeps its look.
    if (auto* image = GetComponent<engine::Image>()) {
        image->SetSprite(name);
    } else if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSprite(name);
    }
}

void Confetti::Update() {
    const float dt = engine::Time::deltaTime();
    // The pull is per frame, not per second, as the pieces were tuned.
    velocity.y -= gravity;
    engine::Transform* t = transform();
    engine::Vector3 euler = t->localEulerAngles();
    // Computed from the total time rather than added up: 0.5 s at 600 degrees per second is 300
    // degrees.
    euler.z = (isPlusRotation ? 1.0f : -1.0f) * rotationTime * rotationMoveSpeed;
    t->SetLocalEulerAngles(euler);
    rotationTime += dt;

    engine::Vector3 position = t->position();
    if (velocity.y < 0.0f) {
        // The wave is a sideways speed, hence the dt: a range of 200 drifts at most 200 units per
        // second.
        const float phase = moveTime * randomSwingSpeedX;
        position.x += (isSin ? std::sin(phase) : std::cos(phase)) * randomSwingRangeX * dt;
        moveTime += dt;
    }
    position += velocity * dt;
    t->SetPosition(position);
    if (position.y < kBottom) engine::Object::Destroy(gameObject());
}

void Confetti::ReadFields(engine::ComponentReader& reader) {
    if (reader.Has("colorSprite")) colorSprite = reader.Strings("colorSprite");
}
