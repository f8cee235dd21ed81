/*
 * Runs the card as a small state machine held in state. Init1 starts at 0 while the bubble fades
 * in, and 1 waits for a press; that press sets 2 and lets Init2 fade in the place, after which 3
 * waits for the second press. State 4 fades everything out, and Finish then hands over to
 * OdekakeResultManager. The even states ignore presses, and the steps from 0 to 1 and from 2 to 3
 * come from tween completions.
 */
#include "ui/ViewObserver_informationMemory.h"

#include <cstdio>

#include "core/LocalizeManager.h"
#include "core/Utils.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"
#include "outing/PlaceManager.h"
#include "ui/OdekakeResultManager.h"

namespace {

constexpr float kFade = 0.2f;

// Moves between the present height and 3 units below it, 0.3 s each way, without end. The start is
// read from the current position, so a second call in mid-movement would shift the range.
void Bob(engine::Transform* t) {
    if (!t) return;
    engine::DOLocalMoveY(t, t->localPosition().y - 3, 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void FadeIn(engine::Graphic* g, std::function<void()> done = nullptr) {
    // With no graphic, done is not called either, so a caller that relies on it to change state
    // must cover that case itself.
    if (!g) return;
    g->gameObject()->SetActive(true);
    g->SetAlpha(0);
    auto tween = engine::DOFade(g, 1, kFade).SetEase(engine::Ease::Linear);
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace

void ViewObserver_informationMemory::Awake() {
    for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{
             placeIconImage.get(), placeIconBgObj.get(), commentText.get()}) {
        if (g) Bob(g->transform());
    }
    if (engine::GameObject* bubble = commentObj.get()) Bob(bubble->transform());
}

void ViewObserver_informationMemory::Init1(bool story, Action action) {
    isStory = story;
    setAction_ = std::move(action);
    state = 0;
    for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{
             placeIconImage.get(), placeIconBgObj.get(), placeText.get()}) {
        if (g) g->gameObject()->SetActive(false);
    }
    if (engine::GameObject* bubble = commentObj.get()) bubble->SetActive(true);
    bool first = true;
    for (const auto& ref : imageColorObj) {
        engine::Image* image = ref.get();
        if (!image) continue;
        // Ends fades left from an earlier showing, which would otherwise work against the new one
        // on the same alpha.
        engine::Tweens::KillTarget(image);
        image->SetColor(engine::Color::white());
        if (first) {
            // Just the first image present reports completion, since all the fades take the same
            // time. The check of state keeps a late report from setting a later state back to 1.
            FadeIn(image, [this] {
                if (state == 0) state = 1;
            });
            first = false;
        } else {
            FadeIn(image);
        }
    }
    for (const auto& ref : textColorObj) {
        engine::Text* label = ref.get();
        if (!label) continue;
        engine::Tweens::KillTarget(label);
        FadeIn(label);
    }
    // No image was found, so no completion will come; without this the card would stay at 0 and
    // ignore presses.
    if (first) state = 1;
}

void ViewObserver_informationMemory::Init2() {
    const OdekakeResultManager& results = OdekakeResultManager::instance();
    const int row = results.CurrentPlace();
    const PlaceManager& places = PlaceManager::instance();
    if (engine::Text* label = placeText.get()) {
        // Row 0 and anything below share the fixed key; higher rows use their number plus one, so
        // row 3 asks for number 4.
        label->SetText(LocalizeManager::instance().GetString(
            row <= 0 ? std::string("PLACENAME00") : Utils::Numbered("PLACENAME", row + 1)));
    }
    if (engine::Image* icon = placeIconImage.get()) {
        // Only -1 skips the lookup by name, and so gets icon number 1. A looked-up ID of 4 gives
        // number 5.
        const int map = row == -1 ? 0 : places.GetPlaceID(places.GetName(row), true);
        icon->SetSprite(Utils::Numbered("slideLandIcon", map + 1));
    }
    FadeIn(placeIconBgObj.get());
    FadeIn(placeText.get());
    FadeIn(placeIconImage.get(), [this] {
        if (state == 2) state = 3;
    });
    // Stands in for the fade's completion when there is no icon to fade, so that the second press
    // is still accepted.
    if (!placeIconImage) state = 3;
    if (engine::Text* label = commentText.get()) {
        engine::DOFade(label, 0, kFade).SetEase(engine::Ease::Linear);
    }
    if (engine::GameObject* bubble = commentObj.get()) {
        if (auto* picture = bubble->GetComponent<engine::Image>()) {
            engine::DOFade(picture, 0, kFade).SetEase(engine::Ease::Linear);
        }
    }
}

void ViewObserver_informationMemory::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    if (state == 1) {
        // Set before Init2, which may itself go straight to 3; the other order would put the state
        // back to 2 and block the next press.
        state = 2;
        Init2();
    } else if (state == 3) {
        // Leaving 3 at once keeps another press during the fade from scheduling Finish a second
        // time.
        state = 4;
        std::vector<engine::Graphic*> all = {placeIconImage.get(), placeIconBgObj.get(),
                                             placeText.get()};
        for (const auto& ref : imageColorObj) all.push_back(ref.get());
        for (const auto& ref : textColorObj) all.push_back(ref.get());
        for (engine::Graphic* g : all) {
            if (g) engine::DOFade(g, 0, kFade).SetEase(engine::Ease::Linear);
        }
        // Waits as long as the fades above take, so the next window opens once the card is gone.
        engine::Tweens::DelayedCall(kFade, [this] { Finish(); }).SetTarget(this);
    }
}

void ViewObserver_informationMemory::Finish() {
    OdekakeResultManager& results = OdekakeResultManager::instance();
    if (isStory) {
        results.SetStoryWindow(std::move(setAction_));
    } else {
        results.OpenMemoryWindow_First();
    }
    // The memory path does not use the action, and after the move its content is unspecified, so
    // it is emptied either way.
    setAction_ = nullptr;
}

void ViewObserver_informationMemory::ReadFields(engine::ComponentReader& reader) {
    using engine::Need;
    reader.Object("commentObj", Need::Required, [this](engine::GameObject* o) { commentObj = o; });
    reader.ComponentOf<engine::Text>("commentText", Need::Required,
                                     [this](engine::Text* c) { commentText = c; });
    reader.ComponentOf<engine::Image>("placeIconImage", Need::Required,
                                      [this](engine::Image* c) { placeIconImage = c; });
    reader.ComponentOf<engine::Image>("placeIconBgObj", Need::Required,
                                      [this](engine::Image* c) { placeIconBgObj = c; });
    reader.ComponentOf<engine::Text>("placeText", Need::Required,
                                     [this](engine::Text* c) { placeText = c; });
    reader.Objects("imageColorObj", Need::Optional, [this](std::vector<engine::GameObject*> list) {
        imageColorObj.clear();
        for (engine::GameObject* o : list) {
            // An object without the component leaves an empty entry, which the loops over this
            // list skip.
            imageColorObj.emplace_back(o ? o->GetComponent<engine::Image>() : nullptr);
        }
    });
    reader.Objects("textColorObj", Need::Optional, [this](std::vector<engine::GameObject*> list) {
        textColorObj.clear();
        for (engine::GameObject* o : list) {
            textColorObj.emplace_back(o ? o->GetComponent<engine::Text>() : nullptr);
        }
    });
}

void ViewObserver_informationMemory::OnCloned(const engine::CloneMap& map) {
    // Points the copy's references at its own objects; otherwise its fades would play on the
    // source's card.
    commentObj = map.Remap(commentObj);
    commentText = map.Remap(commentText);
    placeIconImage = map.Remap(placeIconImage);
    placeIconBgObj = map.Remap(placeIconBgObj);
    placeText = map.Remap(placeText);
    for (auto& ref : imageColorObj) ref = map.Remap(ref);
    for (auto& ref : textColorObj) ref = map.Remap(ref);
}
