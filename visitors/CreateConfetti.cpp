/*
 * Makes the whole shower in one Start: copies of the template scattered 500 to 950 units above the
 * UI camera's centre, after which the spawner destroys itself.
 */
#include "visitors/CreateConfetti.h"

#include "core/DataError.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

void CreateConfetti::Start() {
    engine::GameObject* camera = engine::GameObject::Find("UICamera");
    if (!confettiObj || !camera) {
        // Destroyed before the throw, so a failed spawner does not stay in the scene.
        engine::Object::Destroy(gameObject());
        throw DataError("CreateConfetti: no confetti template or no UICamera");
    }
    const engine::Vector3 centre = camera->transform()->position();
    // The pieces become siblings of this object; as its children they would be destroyed with it
    // below.
    engine::Transform* parent = transform()->parent();
    for (int i = 0; i < kPieces; ++i) {
        const engine::Vector3 at{centre.x + engine::Random::Range(-150.0f, 150.0f),
                                 centre.y + 650.0f + engine::Random::Range(-150.0f, 300.0f), 0.0f};
        engine::Object::Instantiate(*confettiObj, at, parent);
    }
    engine::Object::Destroy(gameObject());
}

void CreateConfetti::ReadFields(engine::ComponentReader& reader) {
    reader.Prefab("confettiObj", engine::Need::Required,
                  [this](const engine::GameObject* piece) { confettiObj = piece; });
}
