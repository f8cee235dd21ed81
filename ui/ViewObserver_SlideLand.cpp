/*
 * Announces new places and characters as a run of pop-up cards on one reused panel. StartNewPlace
 * and StartNewCharacter fill the normal card after ShowCard has reset the panel, and PopIn raises
 * that card's isTap flag once its picture has popped up. Update passes each new press to Tap,
 * which does nothing until a flag is up, then lowers it and picks what follows from the canvas
 * that is active. Characters end with the panel hiding; places end in HandOverToMap, which keeps
 * the panel active until the map's appearance animation reports back.
 */
#include "ui/ViewObserver_SlideLand.h"

#include <cstdio>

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
#include "outing/PlaceManager.h"
#include "ui/CardGlow.h"
#include "ui/ViewObserver_Map.h"
#include "visitors/CharacterManager.h"

namespace {

std::string Coloured(const std::string& name) {
    return "<color=#FF9372>" + name + "</color>";
}

bool Active(const engine::GameObject* o) {
    return o && o->activeInHierarchy();
}

void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* object = o.get()) object->SetActive(on);
}

}  // namespace

void ViewObserver_SlideLand::Awake() {
    for (Group* group : {&normalGrp, &complateGrp}) {
        CardGlow::Start(group->kirakiraImage.get(), group->effectImage.get());
    }
}

void ViewObserver_SlideLand::PopIn(Group& group, bool& flag) {
    if (engine::Image* rays = group.effectImage.get()) {
        rays->transform()->SetLocalScale({0, 0, 1});
        engine::DOScale(rays->transform(), 1.1f, 0.5f);
    }
    engine::Image* icon = group.collectionImage.get();
    if (!icon) {
        flag = true;
        return;
    }
    engine::Transform* t = icon->transform();
    // A tween left from the previous card would go on writing the scale and could raise the flag
    // too early, so it is stopped before the scale is reset.
    engine::Tweens::KillTarget(t);
    t->SetLocalScale({0, 0, 1});
    engine::DOScale(t, 1.0f, 0.2f)
        .SetDelay(0.2f)
        .SetEase(engine::Ease::OutBack, 2)
        .OnComplete([&flag] { flag = true; });
}

// Common start of each card: exactly one of the two groups is shown. Both flags are lowered before
// PopIn, since PopIn may raise one immediately and a later reset would lose it.
void ViewObserver_SlideLand::ShowCard(bool complete) {
    gameObject()->SetActive(true);
    SoundManager::instance().PlaySE(SoundData::SE::GATYA_NEW);
    SetActive(tapBlocObj, false);
    if (complete && confettiObj) engine::Object::Instantiate(*confettiObj, {0, 0, 0}, transform());
    SetActive(normalGrp.obj, !complete);
    SetActive(complateGrp.obj, complete);
    normalGrpObj_isTap = false;
    complateGrpObj_isTap = false;
    if (complete) {
        PopIn(complateGrp, complateGrpObj_isTap);
    } else {
        PopIn(normalGrp, normalGrpObj_isTap);
    }
}

void ViewObserver_SlideLand::StartNewPlace(int id) {
    ShowCard(false);
    const PlaceManager& places = PlaceManager::instance();
    const std::string& name = places.GetName(id);
    if (engine::Image* icon = normalGrp.collectionImage.get()) {
        // Picture numbers start at 1 while place IDs start at 0, so ID 0 takes picture 1.
        icon->SetSprite(Utils::Numbered("slideLandIcon", places.GetPlaceID(name, true) + 1));
    }
    if (engine::Text* label = normalGrp.text.get()) {
        label->SetText(Utils::ReplaceString(
            LocalizeManager::instance().GetString("MAP_PLACE_GET_TEXT"), Coloured(name)));
    }
}

void ViewObserver_SlideLand::StartNewCharacter(int id) {
    ShowCard(false);
    if (engine::Image* icon = normalGrp.collectionImage.get()) {
        icon->SetSprite(Utils::Numbered("slideCharacterIcon", id + 1));
    }
    if (engine::Text* label = normalGrp.text.get()) {
        label->SetText(Utils::ReplaceString(LocalizeManager::instance().GetString("CHARA_GET_TEXT"),
                                            Coloured(CharacterManager::instance().GetName(id))));
    }
}

void ViewObserver_SlideLand::StartComplatePlace() {
    ShowCard(true);
}

// Only the cards are hidden here. The panel itself stays active, with tapBlocObj on, until the
// callback switches it off; ShowCard turns tapBlocObj off again for the next run.
void ViewObserver_SlideLand::HandOverToMap() {
    SetActive(normalGrp.obj, false);
    SetActive(complateGrp.obj, false);
    SetActive(tapBlocObj, true);
    startUnlockeMove([this] { gameObject()->SetActive(false); });
}

// The flag is lowered before the next card is chosen, so one press leads on by one card at most.
// The character canvas is asked first; with neither canvas active the flag stays up and the press
// changes nothing.
void ViewObserver_SlideLand::Tap() {
    if (normalGrpObj_isTap) {
        if (Active(charaCanvas.get())) {
            normalGrpObj_isTap = false;
            const int next = CharacterManager::instance().getNewCharID();
            if (next == -1) {
                gameObject()->SetActive(false);
            } else {
                StartNewCharacter(next);
            }
        } else if (Active(mapCanvas.get())) {
            normalGrpObj_isTap = false;
            PlaceManager& places = PlaceManager::instance();
            const int next = places.getNewPlaceID();
            // Places still waiting come before the map-complete card. That card has its own flag,
            // so the press that dismisses it takes the branch below and goes straight to the map.
            if (next != -1) {
                StartNewPlace(next);
            } else if (places.isComplete()) {
                StartComplatePlace();
            } else {
                HandOverToMap();
            }
        }
    } else if (complateGrpObj_isTap) {
        complateGrpObj_isTap = false;
        HandOverToMap();
    }
}

void ViewObserver_SlideLand::Update() {
    if (engine::Input::GetMouseButtonDown(0)) Tap();
}

void ViewObserver_SlideLand::ReadFields(engine::ComponentReader& reader) {
    using engine::Need;
    // The group object is stored under the bare prefix and its parts under prefix plus suffix, for
    // example normalGrpObj and normalGrpObj_text. The setters write through g, which refers to a
    // member of this panel.
    const auto group = [&reader](const std::string& prefix, Group& g) {
        reader.Object(prefix, Need::Required, [&g](engine::GameObject* o) { g.obj = o; });
        reader.ComponentOf<engine::Image>(prefix + "_effectImage", Need::Required,
                                          [&g](engine::Image* c) { g.effectImage = c; });
        reader.ComponentOf<engine::Image>(prefix + "_collectionImage", Need::Required,
                                          [&g](engine::Image* c) { g.collectionImage = c; });
        reader.ComponentOf<engine::Image>(prefix + "_kirakiraImage", Need::Optional,
                                          [&g](engine::Image* c) { g.kirakiraImage = c; });
        reader.ComponentOf<engine::Text>(prefix + "_text", Need::Required,
                                         [&g](engine::Text* c) { g.text = c; });
    };
    group("normalGrpObj", normalGrp);
    group("complateGrpObj", complateGrp);
    reader.Object("tapBlocObj", Need::Optional, [this](engine::GameObject* o) { tapBlocObj = o; });
    reader.Object("mapCanvas", Need::Optional, [this](engine::GameObject* o) { mapCanvas = o; });
    reader.Object("charaCanvas", Need::Optional,
                  [this](engine::GameObject* o) { charaCanvas = o; });
    reader.Prefab("confettiObj", Need::Optional,
                  [this](const engine::GameObject* o) { confettiObj = o; });
}

// Points the copied references at the clone's own objects. A new scene reference needs a line here
// too; confettiObj has none because it is a prefab and not part of the scene.
void ViewObserver_SlideLand::OnCloned(const engine::CloneMap& map) {
    for (Group* g : {&normalGrp, &complateGrp}) {
        g->obj = map.Remap(g->obj);
        g->effectImage = map.Remap(g->effectImage);
        g->collectionImage = map.Remap(g->collectionImage);
        g->kirakiraImage = map.Remap(g->kirakiraImage);
        g->text = map.Remap(g->text);
    }
    tapBlocObj = map.Remap(tapBlocObj);
    mapCanvas = map.Remap(mapCanvas);
    charaCanvas = map.Remap(charaCanvas);
}

// The panel hides by deactivating itself, so the search has to include inactive objects, which the
// true argument asks for.
ViewObserver_SlideLand* ViewObserver_SlideLand::Find() {
    return engine::GameObject::FindObjectOfType<ViewObserver_SlideLand>(true);
}

bool ViewObserver_SlideLand::ShowCharacter(int id) {
    ViewObserver_SlideLand* panel = Find();
    if (!panel) return false;
    panel->StartNewCharacter(id);
    return true;
}

void ViewObserver_SlideLand::Hide() {
    ViewObserver_SlideLand* panel = Find();
    if (panel && panel->gameObject()->activeSelf()) panel->gameObject()->SetActive(false);
}

// The search leaves out inactive objects, so a hidden map screen counts as no map. Calling done in
// that case matters: HandOverToMap relies on it to hide the panel.
void ViewObserver_SlideLand::PlayMapAppearance(Action done) {
    auto* map = engine::GameObject::FindObjectOfType<ViewObserver_Map>();
    if (map) {
        map->StartUnlockeMove(std::move(done));
    } else if (done) {
        done();
    }
}
