/*
 * Connects one object's play state to the shared SpriteManager, which owns the frames and does the
 * stepping. InitializeAnim must succeed before Update does anything; from then on each unpaused
 * Update advances the state and shows the resulting picture through Show.
 */
#include "core/SpriteAnimation.h"

#include "core/DataError.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

void SpriteAnimation::InitializeAnim(const std::string& name, bool isSprite) {
    SpriteManager& manager = SpriteManager::instance();
    SpriteManager::AnimationLocalData data;
    data.animDataIndex = manager.GetAnimDataIndex(name);
    // Throws for index -1, which an unknown name gives, before any member has changed.
    const std::string& first = manager.CurrentSprite(data);
    IsSprite = isSprite;
    Show(first);
    // Stored only once Show has succeeded, so a missing renderer does not replace the running play
    // state.
    animData = data;
    isInitialized = true;
}

void SpriteAnimation::Pause() {
    isPause = true;
    // Without an animation there is no valid state to reset, and Reset would throw.
    if (!isInitialized) return;
    SpriteManager& manager = SpriteManager::instance();
    manager.Reset(animData);
    Show(manager.CurrentSprite(animData));
}

void SpriteAnimation::Update() {
    if (!isInitialized || isPause) return;
    SpriteManager& manager = SpriteManager::instance();
    manager.Animate(animData, engine::Time::deltaTime());
    Show(manager.CurrentSprite(animData));
}

void SpriteAnimation::Show(const std::string& picture) {
    if (IsSprite) {
        if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
            // The picture is set only when it differs, since most updates stay on the same frame.
            if (sprite->sprite() != picture) sprite->SetSprite(picture);
            return;
        }
    } else if (auto* image = GetComponent<engine::Image>()) {
        if (image->sprite() != picture) image->SetSprite(picture);
        return;
    }
    throw DataError("SpriteAnimation on " + gameObject()->path() + " has no " +
                    (IsSprite ? "SpriteRenderer" : "Image") + " to show its frames on");
}

void SpriteAnimation::ReadFields(engine::ComponentReader& reader) {
    IsSprite = reader.Bool("IsSprite", IsSprite);
}
