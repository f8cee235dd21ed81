/*
 * Steps a new player through the tour with one counter, state, that moves in two ways. Update
 * moves it on a press anywhere, while states 3, 5, 6, 7 and 11 are left to TapButton, which Update
 * itself calls at 11 once the result has ended. Along the way the steps swap panels, move the tap
 * target and drive the bag, the outing and the day display, so panels, target and state have to
 * change together. From state 13 on, presses page through endText, then show panel 11 and finish.
 */
#include "scenes/TutorialManager.h"

#include <cmath>

#include "core/DataError.h"
#include "core/DayManager.h"
#include "core/ExecManager.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/TweenHelpers.h"
#include "outing/OdekakeManager.h"
#include "services/AnalyticsManager.h"
#include "ui/GlobalViewObserver.h"
#include "ui/ViewObserver_Bag.h"
#include "ui/ViewObserver_BagPopup.h"

void TutorialManager::BeginFirstStart(engine::GameObject* helpWindow) {
    if (!enabledOnFirstStart) return;
    GameManager::instance().isTutorial = true;
    if (!helpWindow) throw DataError("the game scene has no first-start help window");
    helpWindow->SetActive(true);
    engine::Transform* top = helpWindow->transform()->Find("TopPicture");
    if (!top) return;
    engine::GameObject* picture = top->gameObject();
    picture->SetActive(true);
    if (auto* image = picture->GetComponent<engine::Image>()) {
        image->SetAlpha(1);
        // Alpha 0 alone would leave an unseen picture active in the window.
        engine::DOFade(image, 0, 1.0f).OnComplete([picture] { picture->SetActive(false); });
    }
}

bool TutorialManager::running() const {
    // Looks for the manager instead of calling instance(), so the question can be asked where
    // there is none; the answer is then false.
    const auto* game = engine::GameObject::FindObjectOfType<GameManager>(true);
    return game && game->isTutorial;
}

int TutorialManager::shownPanel() const {
    // Counts down from the last panel, so the highest index wins if two are active. Testing before
    // decrementing lets the unsigned i stop at 0, and an empty list gives -1.
    for (size_t i = sectionObj.size(); i-- > 0;) {
        if (sectionObj[i] && sectionObj[i]->activeSelf()) return static_cast<int>(i);
    }
    return -1;
}

void TutorialManager::Start() {
    if (engine::GameObject* target = tapButton.get()) {
        if (auto* button = target->GetComponent<engine::Button>()) {
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([this] { TapButton(); });
        }
    }
    // Only the height of the third guide line is overridden; x and z stay as they were.
    if (lightLineObj.size() > 2 && lightLineObj[2]) {
        engine::Transform* t = lightLineObj[2]->transform();
        engine::Vector3 p = t->localPosition();
        p.y = kGuideLine2Height;
        t->SetLocalPosition(p);
    }
}

void TutorialManager::Show(int panel, bool on) {
    // A missing panel is an error in the scene data, not a step to skip; the throw comes before
    // the caller raises state.
    if (panel < 0 || panel >= static_cast<int>(sectionObj.size()) || !sectionObj[panel]) {
        throw DataError("the tour has no panel " + std::to_string(panel));
    }
    sectionObj[panel]->SetActive(on);
}

void TutorialManager::PlayOK() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
}

void TutorialManager::Advance(int from, int to) {
    PlayOK();
    Show(from, false);
    Show(to, true);
}

// Indexes sectionObj unchecked, so Show has to be called for the same panel first, as state 10
// does. A panel without children is left alone.
void TutorialManager::ShowBlocker(int panel, bool on) {
    engine::Transform* t = sectionObj[panel] ? sectionObj[panel]->transform() : nullptr;
    if (t && t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(on);
}

void TutorialManager::ShowTarget(bool on) {
    if (engine::GameObject* target = tapButton.get()) target->SetActive(on);
}

// The placement indexes both arrays unchecked and must be 0 to kPlacements - 1. The target is
// switched on too, so no ShowTarget(true) is needed after it.
void TutorialManager::PlaceTarget(int placement) {
    engine::GameObject* target = tapButton.get();
    if (!target) return;
    engine::Transform* t = target->transform();
    t->SetLocalPosition(engine::Vector3(tapImagePos[placement].x, tapImagePos[placement].y, 0));
    const float s = tapImageScale[placement];
    t->SetLocalScale(engine::Vector3(s, s, 1));
    target->SetActive(true);
}

// endText holds keys for LocalizeManager, not the texts themselves. The index is checked even
// without a label to write to.
void TutorialManager::ShowEndText(int index) {
    if (index < 0 || index >= static_cast<int>(endText.size())) {
        throw DataError("the tour has no closing text " + std::to_string(index));
    }
    if (engine::Text* label = section13Text.get()) {
        label->SetText(LocalizeManager::instance().GetString(endText[index]));
    }
}

// True only on the frame the button goes down, so a held press cannot run through several panels.
bool TutorialManager::Pressed() {
    return engine::Input::GetMouseButtonDown(0);
}

void TutorialManager::Update() {
    PulseGuides();
    const int n = static_cast<int>(endText.size());
    // States 3, 5, 6 and 7 have no case here: they end at the test for 13 below and wait for
    // TapButton.
    switch (state) {
        case 0:
            Show(0, true);
            ++state;
            return;
        case 1:
            if (!Pressed()) return;
            Advance(0, 1);
            ++state;
            return;
        case 2:
            if (!Pressed()) return;
            Advance(1, 2);
            // Shown at the place it already has; the first PlaceTarget comes at state 4.
            ShowTarget(true);
            ++state;
            return;
        case 4:
            if (!Pressed()) return;
            Advance(3, 4);
            PlaceTarget(0);
            ++state;
            return;
        case 8: {
            if (!Pressed()) return;
            Advance(7, 8);
            OdekakeManager::instance().Odekake();
            DayManager::instance().StartTutorialDemo();
            ++state;
            return;
        }
        case 9: {
            if (!Pressed()) return;
            Advance(8, 9);
            // The press ends the outing: the timer is finished and isOutMago cleared first, then
            // the needle and top UI are brought up to date, then the result runs.
            if (ExecManager* timer = odekakeExecManagerScript.get()) timer->Finish();
            OdekakeManager& outing = OdekakeManager::instance();
            outing.isOutMago = false;
            DayManager& day = DayManager::instance();
            day.SetNeedleImage();
            GameManager::instance().RefreshTopUI();
            outing.Result();
            day.EndTutorialDemo();
            ++state;
            return;
        }
        case 10: {
            // Without a memoryCanvasObj the hook decides; unplugged, it returns true and the press
            // alone is enough.
            const bool memoryShown =
                memoryCanvasObj ? memoryCanvasObj->activeInHierarchy() : memoryWindowShown();
            if (!Pressed() || !memoryShown) return;
            PlayOK();
            Show(9, false);
            Show(10, true);
            // Panel 10 stays up during the result sequence, so its blocker goes and its graphics
            // stop catching raycasts; otherwise they could take the presses meant for the result.
            ShowBlocker(10, false);
            for (engine::Graphic* g :
                 sectionObj[10]->GetComponentsInChildren<engine::Graphic>(true))
                g->SetRaycastTarget(false);
            ++state;
            return;
        }
        case 11:
            // The result sequence's end advances the tour; with none left
            // to show, the tour goes on by itself.
            if (Hooks::resultEnd()) TapButton();
            return;
        default:
            break;
    }
    if (state < 13) return;
    if (!Pressed()) return;
    // With three texts, n = 3: text 0 is already up at state 13, presses at 13 and 14 show texts 1
    // and 2, the press at 15 swaps panel 12 for 11, and the one at 16 calls Finish.
    if (state < 12 + n) {
        PlayOK();
        ShowEndText(state - 12);
        ++state;
    } else if (state == 12 + n) {
        PlayOK();
        Show(11, true);
        Show(12, false);
        ++state;
    } else if (state == 13 + n) {
        PlayOK();
        Finish();
    }
}

// Calls in a state not listed do nothing, so a stray press on the target cannot skip a step.
void TutorialManager::TapButton() {
    switch (state) {
        case 3:
            Show(2, false);
            Show(3, true);
            if (GlobalViewObserver* icons = globalScript.get()) icons->OnClick(0);
            ShowTarget(false);
            ++state;
            return;
        case 5:
            Show(4, false);
            Show(5, true);
            if (ViewObserver_Bag* bag = bagScript.get()) bag->TapItemButton(0);
            PlaceTarget(1);
            ++state;
            return;
        case 6:
            Show(5, false);
            Show(6, true);
            if (ViewObserver_BagPopup* popup = bagPopupScript.get()) popup->TapEquipButton(1);
            PlaceTarget(2);
            ++state;
            return;
        case 7:
            Show(6, false);
            Show(7, true);
            if (GlobalViewObserver* icons = globalScript.get()) icons->OnClick(0);
            ShowTarget(false);
            ++state;
            return;
        case 11:
            Show(10, false);
            Show(12, true);
            // Throws if endText is empty, so the tour needs at least one text. State then jumps
            // from 11 to 13, which makes state - 12 the index of the next text.
            ShowEndText(0);
            state += 2;
            return;
        default:
            return;
    }
}

void TutorialManager::Finish() {
    GameManager::instance().isTutorial = false;
    Show(12, false);
    Show(11, false);
    ShowTarget(false);
    // Stops Update, which would otherwise call Finish again on the next press, since state stays
    // at 13 + n.
    gameObject()->SetActive(false);
    if (AnalyticsManager* relay = AnalyticsManager::FindInstance()) relay->Send("tutorial_end");
}

void TutorialManager::HideGuide(int i) {
    // A bad index or empty slot is ignored, unlike in Show, because the guides are optional.
    // PulseGuides changes only scale and alpha, so a hidden guide stays hidden.
    if (i >= 0 && i < static_cast<int>(lightLineObj.size()) && lightLineObj[i]) {
        lightLineObj[i]->SetActive(false);
    }
}

// Each guide line grows to 1.3 times over a second, fading out over its
// second half, and starts again.
void TutorialManager::PulseGuides() {
    // The remainder is carried over, so the rhythm does not drift. At 0.75 the scale is 1 + 0.3 *
    // 0.75 = 1.225 and the alpha 1 - 0.25 / 0.5 = 0.5.
    pulse_ = std::fmod(pulse_ + engine::Time::deltaTime(), 1.0f);
    const float scale = 1.0f + 0.3f * pulse_;
    const float alpha = pulse_ < 0.5f ? 1.0f : 1.0f - (pulse_ - 0.5f) / 0.5f;
    for (const auto& line : lightLineObj) {
        if (!line) continue;
        line->transform()->SetLocalScale(engine::Vector3(scale, scale, 1));
        if (auto* g = line->GetComponent<engine::Graphic>()) g->SetAlpha(alpha);
    }
}

void TutorialManager::ReadFields(engine::ComponentReader& reader) {
    UniqueObject<TutorialManager>::ReadFields(reader);
    reader.Objects(
        "sectionObj", engine::Need::Required,
        [this](std::vector<engine::GameObject*> v) { sectionObj.assign(v.begin(), v.end()); });
    reader.Object("tapButton", engine::Need::Required,
                  [this](engine::GameObject* o) { tapButton = o; });
    const std::vector<engine::Vector2> positions = reader.Points("tapImagePos");
    // Entries past kPlacements are ignored, and missing ones keep the defaults: position 0, 0 and
    // scale 1.
    for (size_t i = 0; i < positions.size() && i < kPlacements; ++i) tapImagePos[i] = positions[i];
    const std::vector<float> scales = reader.Floats("tapImageScale");
    for (size_t i = 0; i < scales.size() && i < kPlacements; ++i) tapImageScale[i] = scales[i];
    reader.ComponentOf<GlobalViewObserver>("globalScript", engine::Need::Required,
                                           [this](GlobalViewObserver* c) { globalScript = c; });
    reader.ComponentOf<ViewObserver_Bag>("bagScript", engine::Need::Required,
                                         [this](ViewObserver_Bag* c) { bagScript = c; });
    reader.ComponentOf<ViewObserver_BagPopup>(
        "bagPopupScript", engine::Need::Required,
        [this](ViewObserver_BagPopup* c) { bagPopupScript = c; });
    reader.ComponentOf<ExecManager>("odekakeExecManagerScript", engine::Need::Required,
                                    [this](ExecManager* c) { odekakeExecManagerScript = c; });
    reader.Object("memoryCanvasObj", engine::Need::Optional,
                  [this](engine::GameObject* o) { memoryCanvasObj = o; });
    endText = reader.Strings("endText");
    reader.ComponentOf<engine::Text>("section13Text", engine::Need::Required,
                                     [this](engine::Text* t) { section13Text = t; });
    reader.Objects(
        "lightLineObj", engine::Need::Optional,
        [this](std::vector<engine::GameObject*> v) { lightLineObj.assign(v.begin(), v.end()); });
}

// Only references need remapping; the placements and endText are plain values. A new Ref member
// has to be added here, or the copy could go on using the original's object.
void TutorialManager::OnCloned(const engine::CloneMap& map) {
    for (auto& o : sectionObj) o = map.Remap(o);
    tapButton = map.Remap(tapButton);
    globalScript = map.Remap(globalScript);
    bagScript = map.Remap(bagScript);
    bagPopupScript = map.Remap(bagPopupScript);
    odekakeExecManagerScript = map.Remap(odekakeExecManagerScript);
    memoryCanvasObj = map.Remap(memoryCanvasObj);
    section13Text = map.Remap(section13Text);
    for (auto& o : lightLineObj) o = map.Remap(o);
}
