/*
 * Shows a newly gained collection entry and waits for a tap. Init records the entry, starts the
 * pop-in and keeps the caller's action; isTap opens when the picture has grown in. Update then
 * takes one press and release, hides the window and runs the action.
 */
#include "ui/ViewObserver_SlideCollection.h"

#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"
#include "items/CollectionManager.h"
#include "ui/CardGlow.h"

void ViewObserver_SlideCollection::Awake() {
    CardGlow::Start(kirakiraImage.get(), effectImage.get());
}

void ViewObserver_SlideCollection::Init(int id, Action action) {
    tapAction_ = std::move(action);
    shownId = id;
    // Each call adds another confetti copy under this window, if a prefab was given.
    if (confettiObj) engine::Object::Instantiate(*confettiObj, {0, 0, 0}, transform());
    SoundManager::instance().PlaySE(SoundData::SE::GATYA_NEW);
    isTap = false;
    pressed_ = false;
    if (engine::Image* rays = effectImage.get()) {
        rays->transform()->SetLocalScale({0, 0, 1});
        engine::DOScale(rays->transform(), 1.1f, 0.5f);
    }
    CollectionManager& entries = CollectionManager::instance();
    if (engine::Image* picture = collectionImage.get()) {
        engine::Transform* t = picture->transform();
        engine::Tweens::KillTarget(t);
        t->SetLocalScale({0, 0, 1});
        // The picture waits 0.2 s, then grows for 0.2 s, swinging past full size before it
        // settles. Taps count from its end, about 0.4 s in, so an early tap cannot skip the card.
        engine::DOScale(t, 1.0f, 0.2f)
            .SetDelay(0.2f)
            .SetEase(engine::Ease::OutBack, 2)
            .OnComplete([this] { isTap = true; });
        picture->SetSprite(entries.GetSprite(id));
    } else {
        // With no picture there is no tween to open the tap, and the window could not be closed.
        isTap = true;
    }
    entries.AddCollection(id);
    if (engine::Text* label = text.get()) {
        label->SetText(
            Utils::ReplaceString(LocalizeManager::instance().GetString("COLLECTION_GET_TEXT"),
                                 "<color=#FF9372>" + entries.GetName(id) + "</color>"));
    }
}

void ViewObserver_SlideCollection::Update() {
    // Presses made during the pop-in are not remembered; the release must follow a press made
    // after it.
    if (!isTap) return;
    if (engine::Input::GetMouseButtonDown(0)) pressed_ = true;
    if (!pressed_ || !engine::Input::GetMouseButtonUp(0)) return;
    isTap = false;
    pressed_ = false;
    // The action is taken out and the window hidden before it runs, so it may call Init for
    // another entry and show the window again without either being undone here.
    Action action = std::move(tapAction_);
    tapAction_ = nullptr;
    gameObject()->SetActive(false);
    if (action) action();
}

void ViewObserver_SlideCollection::ReadFields(engine::ComponentReader& reader) {
    using engine::Need;
    reader.ComponentOf<engine::Image>("effectImage", Need::Required,
                                      [this](engine::Image* c) { effectImage = c; });
    reader.ComponentOf<engine::Image>("collectionImage", Need::Required,
                                      [this](engine::Image* c) { collectionImage = c; });
    reader.ComponentOf<engine::Image>("kirakiraImage", Need::Required,
                                      [this](engine::Image* c) { kirakiraImage = c; });
    reader.ComponentOf<engine::Text>("text", Need::Required, [this](engine::Text* c) { text = c; });
    reader.Prefab("confettiObj", Need::Optional,
                  [this](const engine::GameObject* o) { confettiObj = o; });
}

// Points the copy at its own parts; confettiObj is a prefab outside the copied tree and stays as
// it is.
void ViewObserver_SlideCollection::OnCloned(const engine::CloneMap& map) {
    effectImage = map.Remap(effectImage);
    collectionImage = map.Remap(collectionImage);
    kirakiraImage = map.Remap(kirakiraImage);
    text = map.Remap(text);
}
