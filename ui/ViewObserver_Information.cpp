/*
 * Shows a message panel for a limited time, with one of three localized texts picked by
 * OdekakeManager's keys. Both setters go through Show, which plays the sound, fills the label and
 * turns the panel on, and then schedule the hiding as a delayed call kept in hide_. They share
 * that one handle, so each kills the countdown of an earlier banner. A came-back banner also parks
 * two callbacks in member fields until its countdown ends.
 */
#include "ui/ViewObserver_Information.h"

#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "outing/OdekakeManager.h"
#include "ui/GlobalViewObserver.h"

namespace {

bool Active(const engine::GameObject* o) {
    return o && o->activeInHierarchy();
}

}  // namespace

bool ViewObserver_Information::IsShown() const {
    return Active(panel ? panel.get() : gameObject());
}

void ViewObserver_Information::Show(const char* textKey) {
    SoundManager::instance().PlaySE(SoundData::SE::RAINBOW_GET);
    if (engine::Text* label = infoText.get()) {
        label->SetText(LocalizeManager::instance().GetString(textKey));
    }
    if (engine::GameObject* p = panel.get()) p->SetActive(true);
}

void ViewObserver_Information::SetInfomation_WentOut(bool isNow) {
    // An older countdown left running would hide this message too early: with time at 3, a banner
    // shown 2 seconds ago would close this one after 1 second.
    hide_.Kill();
    Show(isNow ? OdekakeManager::kWentOutKey : OdekakeManager::kStillOutKey);
    hide_ = engine::Tweens::DelayedCall(time, [this] {
                if (engine::GameObject* p = panel.get()) p->SetActive(false);
            }).SetTarget(this);
    if (Active(bagObj.get())) {
        // The menu is called while the bag is still active. The loop below then turns the bag
        // objects off directly, which also covers a scene without globalMenu.
        if (GlobalViewObserver* menu = globalMenu.get()) menu->OnClick(0);
        for (engine::GameObject* o : {bagObj.get(), bagPopupObj.get(), bagRemoveObj.get()}) {
            if (o) o->SetActive(false);
        }
    }
    if (engine::GameObject* notice = putBackObj.get()) notice->SetActive(false);
}

void ViewObserver_Information::SetInfomation_ComeBack(Action action1, Action action2) {
    Show(OdekakeManager::kCameBackKey);
    action1_ = std::move(action1);
    action2_ = std::move(action2);
    hide_.Kill();
    hide_ = engine::Tweens::DelayedCall(time, [this] {
                if (engine::GameObject* p = panel.get()) p->SetActive(false);
                // Both actions move to locals and the fields are emptied before either runs, so an
                // action may call SetInfomation_ComeBack again without its new pair being wiped
                // here.
                Action first = std::move(action1_);
                Action second = std::move(action2_);
                action1_ = nullptr;
                action2_ = nullptr;
                if (first) first();
                if (second) second();
            }).SetTarget(this);
}

void ViewObserver_Information::ReadFields(engine::ComponentReader& reader) {
    using engine::Need;
    time = reader.Float("time", time);
    reader.ComponentOf<engine::Text>("infoText", Need::Required,
                                     [this](engine::Text* c) { infoText = c; });
    reader.Object("panel", Need::Required, [this](engine::GameObject* o) { panel = o; });
    reader.Object("bagObj", Need::Optional, [this](engine::GameObject* o) { bagObj = o; });
    reader.Object("bagPopupObj", Need::Optional,
                  [this](engine::GameObject* o) { bagPopupObj = o; });
    reader.Object("bagRemoveObj", Need::Optional,
                  [this](engine::GameObject* o) { bagRemoveObj = o; });
    reader.ComponentOf<GlobalViewObserver>("globalMenu", Need::Optional,
                                           [this](GlobalViewObserver* c) { globalMenu = c; });
    reader.Object("putBackObj", Need::Optional, [this](engine::GameObject* o) { putBackObj = o; });
}

// A reference field added to ReadFields needs a line here too.
void ViewObserver_Information::OnCloned(const engine::CloneMap& map) {
    infoText = map.Remap(infoText);
    panel = map.Remap(panel);
    bagObj = map.Remap(bagObj);
    bagPopupObj = map.Remap(bagPopupObj);
    bagRemoveObj = map.Remap(bagRemoveObj);
    globalMenu = map.Remap(globalMenu);
    putBackObj = map.Remap(putBackObj);
}
