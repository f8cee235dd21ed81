/*
 * Builds the character list once and keeps its state, scrolling and detail window in step. Each
 * time the screen is enabled it refreshes locks, names and marks from CharacterManager and
 * StoryManager, then offers pending new-character notices. The row index doubles as the character
 * id throughout, so the entry lists, the button listeners and the roster calls must all keep the
 * same numbering. Update handles the press tint and the held arrows, and rests while the detail is
 * open.
 */
#include "ui/ViewObserver_Character.h"

#include <algorithm>

#include "core/CharaAnimationNames.h"
#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "core/SpriteAnimation.h"
#include "engine/Button.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TweenHelpers.h"
#include "engine/Tweens.h"
#include "ui/EntryParts.h"
#include "ui/GlobalViewObserver.h"
#include "ui/MenuViewUtility.h"
#include "ui/ViewObserver_CharacterPopup.h"
#include "visitors/CharacterManager.h"
#include "visitors/StoryManager.h"

namespace {

constexpr const char* kEntry = "the character entry";

}  // namespace

// The order matters: a card left from before is hidden first, the entries must exist before
// Refresh writes to them, and new cards come last, over a list that is already up to date.
void ViewObserver_Character::OnEnable() {
    if (auto* window = GetComponent<MenuViewUtility>()) {
        window->initButton("BUTTON_close", [this] { Close(); });
        window->SetCloseButtonAction([this] { Close(); });
    }
    hideNewCharacter();
    Build();
    Refresh();
    ShowNewCharacters();
}

// Closed from the icon bar while the detail is open: the detail goes too.
void ViewObserver_Character::OnDisable() {
    // Update does not run while the screen is off and would miss the release, so a held arrow
    // would go on scrolling at the next opening.
    isLeftArrowButton = false;
    isRightArrowButton = false;
    if (detail && detail->gameObject()->activeSelf()) detail->gameObject()->SetActive(false);
}

// The arrow pulse loops without end, so it has to be stopped here before its target goes away.
void ViewObserver_Character::OnDestroy() {
    for (const auto& arrow : arrowButtonObj) {
        if (arrow) engine::Tweens::KillTarget(arrow->transform());
    }
}

void ViewObserver_Character::ShowNewCharacters() {
    CharacterManager& roster = CharacterManager::instance();
    if (!roster.hasNewCharID()) return;
    if (startNewCharacter(roster.getNewCharID())) return;
    engine::Debug::Log("ViewObserver_Character: no new-character cards; the notices are dropped");
    // The empty body works through the call itself: the loop relies on getNewCharID handing out
    // the next pending notice each time, and -1 when none is left.
    while (roster.getNewCharID() != -1) {
    }
}

void ViewObserver_Character::Close() {
    if (auto* icons = engine::GameObject::FindObjectOfType<GlobalViewObserver>()) {
        icons->OnClick(kCharacterIcon);
    } else {
        SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
        gameObject()->SetActive(false);
    }
}

// Runs once per screen. The template is tested before isStart is set, so a failed attempt does not
// count as built.
void ViewObserver_Character::Build() {
    if (isStart) return;
    engine::GameObject* proto = copyObj.get();
    if (!proto) throw DataError("ViewObserver_Character: the scene gives no entry template");
    isStart = true;
    const CharacterManager& roster = CharacterManager::instance();
    // The smaller number wins, so no row lacks either a roster character or an animation name.
    const int count = std::min(roster.GetNamedCharaNum(), CharaAnimationNames::kNamedCount);
    spriteName.clear();
    for (int row = 0; row < count; ++row)
        spriteName.push_back(CharaAnimationNames::CharacterList(row));
    // Sized in full beforehand because the loop below fills them by row, and the rows may not come
    // in order.
    charaAnimInfoList.assign(count, {});
    newNodeList.assign(count, nullptr);
    // The grid fills its rows first; the list reads down each column, so
    // that scrolling right goes on through the cast.
    int columns = 0;
    if (const auto* grid =
            proto->transform()->parent()->gameObject()->GetComponent<engine::GridLayoutGroup>()) {
        columns = grid->columnCount();
    }
    // Rounded up, so 10 entries in 4 columns give 3 rows. As 3 * 4 is not 10, the grid has gaps,
    // and the entries then keep their plain order.
    const int rows = columns > 0 ? (count + columns - 1) / columns : 0;
    const bool byColumn = columns > 0 && rows * columns == count;
    for (int cell = 0; cell < count; ++cell) {
        // With 6 entries in 3 columns there are 2 rows, and cells 0 to 5 take characters 0, 2, 4,
        // 1, 3, 5. The first column thus reads 0, 1, the second 2, 3 and the third 4, 5.
        const int row = byColumn ? (cell % columns) * rows + cell / columns : cell;
        engine::GameObject* root =
            engine::Object::Instantiate(*proto, proto->transform()->parent());
        root->SetName("chara" + std::to_string(row));
        root->SetActive(true);
        CharaAnimInfo info;
        info.root = root;
        // Kept from the button before Refresh overwrites the pressed colour of locked entries.
        // Refresh puts it back once a character is unlocked.
        if (auto* button = root->GetComponent<engine::Button>())
            pressedTint = button->pressedColor();
        info.charaImage = PartOf<engine::Image>(root, "chara", kEntry);
        info.anim = PartOf<SpriteAnimation>(root, "chara", kEntry);
        info.nameText = PartOf<engine::Text>(root, "name", kEntry);
        info.dummyButton = root->GetComponent<engine::Button>();
        if (!info.dummyButton) throw DataError("the character entry has no button");
        info.rateWindowObj = ObjectOf(root, "rateWindow", kEntry);
        info.completeIconObj = ObjectOf(root, "complete", kEntry);
        newNodeList[row] = ObjectOf(root, "IMAGE_cmn_new", kEntry);
        info.anim->InitializeAnim(spriteName[row], false);
        info.dummyButton->onClick().RemoveAllListeners();
        // The listener carries the character's row, not the grid cell, since the two differ when
        // the list reads by column.
        info.dummyButton->onClick().AddListener([this, row] { TapDetailButton(row); });
        charaAnimInfoList[row] = info;
    }
    proto->SetActive(false);
    for (int i = 0; i < 2; ++i) {
        engine::Button* arrow = arrowButtonObj[i].get();
        if (!arrow) continue;
        // An invisible copy half as large again: the arrows are small to hit.
        if (const auto* face = arrow->GetComponent<engine::Image>()) {
            // Being a child of the arrow is what makes a press on the pad count: IsOver climbs
            // from the object hit to its parents.
            engine::GameObject* pad = engine::GameObject::Create("touchArea", arrow->transform());
            pad->transform()->SetSizeDelta(arrow->transform()->sizeDelta());
            pad->transform()->SetLocalScale({kTouchScale, kTouchScale, 1.0f});
            auto* image = pad->AddComponent<engine::Image>();
            image->SetSprite(face->sprite());
            image->SetColor({1, 1, 1, 0});
        }
        // Half a second out and half a second back, so one full pulse takes a second. The target
        // is set so that OnDestroy can find the tween.
        engine::DOScale(arrow->transform(), kArrowPulse, kArrowPulseSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(arrow->transform());
    }
    // Holds until Update first reads the scroll position and decides for both arrows.
    if (engine::Button* left = arrowButtonObj[0].get()) left->gameObject()->SetActive(false);
}

// Can be called again at any time after Build, since it sets both sides of each state: an entry
// that was locked gets its colour, name and animation back.
void ViewObserver_Character::Refresh() {
    const CharacterManager& roster = CharacterManager::instance();
    const StoryManager& stories = StoryManager::instance();
    LocalizeManager& texts = LocalizeManager::instance();
    for (size_t row = 0; row < charaAnimInfoList.size(); ++row) {
        CharaAnimInfo& info = charaAnimInfoList[row];
        const int id = static_cast<int>(row);
        const bool locked = roster.IsLock(id);
        info.charaImage->SetColor(locked ? CharacterManager::charaGrayColor
                                         : engine::Color{1, 1, 1, 1});
        // A locked entry does not answer a press.
        info.dummyButton->SetPressedColor(locked ? info.dummyButton->normalColor() : pressedTint);
        info.nameText->SetText(locked ? std::string(kLockedName)
                                      : texts.GetString(ViewObserver_CharacterPopup::NameKey(id)));
        // Full progress turns on the completion icon and the rate window together.
        const bool complete = stories.GetStoryProgress(id) >= 1.0f;
        info.completeIconObj->SetActive(complete);
        info.rateWindowObj->SetActive(complete);
        // The roster's flags may be fewer than the entries; a row past their end counts as not
        // new.
        const bool isNew = row < roster.isNew.size() && roster.isNew[row];
        newNodeList[row]->SetActive(isNew);
        if (locked) {
            info.anim->Pause();
        } else {
            info.anim->Resume();
        }
    }
}

// An index outside the list is an error and throws, while a locked character is a normal case and
// is ignored without a sound.
void ViewObserver_Character::TapDetailButton(int index) {
    if (index < 0 || index >= static_cast<int>(charaAnimInfoList.size())) {
        throw DataError("ViewObserver_Character: no entry " + std::to_string(index));
    }
    CharacterManager& roster = CharacterManager::instance();
    if (roster.IsLock(index)) return;
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    // Cleared before RefreshNewMark, so that the mark is worked out without this character.
    if (index < static_cast<int>(roster.isNew.size())) roster.isNew[index] = false;
    newNodeList[index]->SetActive(false);
    GameManager::instance().RefreshNewMark();
    ViewObserver_CharacterPopup* popup = detail.get();
    if (!popup) throw DataError("ViewObserver_Character: the scene gives no detail window");
    popup->gameObject()->SetActive(true);
    popup->OpenDetailWindow(index);
    for (const auto& hidden : popupHideObj) {
        if (hidden) hidden->SetActive(false);
    }
    // The popup calls this once when it is disabled, however that happens. Closing the list with
    // the detail open also ends here, because OnDisable hides the detail.
    popup->onClosed = [this] {
        for (const auto& hidden : popupHideObj) {
            if (hidden) hidden->SetActive(true);
        }
    };
}

// Casts at the pointer and walks up from the object hit, so a hit on a child of the arrow counts.
// A missing or hidden arrow is never under the pointer.
bool ViewObserver_Character::IsOver(const engine::Button* arrow) const {
    if (!arrow || !arrow->gameObject()->activeInHierarchy()) return false;
    for (engine::GameObject* hit =
             engine::EventSystem::RaycastAt(engine::Input::pointerWorldPosition());
         hit;
         hit = hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr) {
        if (hit == arrow->gameObject()) return true;
    }
    return false;
}

// A hold starts only with a press on the arrow itself. Sliding onto an arrow with the button
// already down does nothing, and after sliding off, coming back does not resume the scroll.
void ViewObserver_Character::FollowArrows() {
    engine::Button* left = arrowButtonObj[0].get();
    engine::Button* right = arrowButtonObj[1].get();
    if (engine::Input::GetMouseButtonDown(0)) {
        if (IsOver(left) || IsOver(right))
            SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
        isLeftArrowButton = IsOver(left);
        isRightArrowButton = IsOver(right);
    } else if (engine::Input::GetMouseButton(0)) {
        // Leaving an arrow lets go of it.
        if (isLeftArrowButton && !IsOver(left)) isLeftArrowButton = false;
        if (isRightArrowButton && !IsOver(right)) isRightArrowButton = false;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        isLeftArrowButton = false;
        isRightArrowButton = false;
    }
}

// Locked rows are skipped, or the white tint would wipe out the grey that Refresh gave them.
void ViewObserver_Character::TintPressed() {
    const CharacterManager& roster = CharacterManager::instance();
    for (size_t row = 0; row < charaAnimInfoList.size(); ++row) {
        CharaAnimInfo& info = charaAnimInfoList[row];
        if (roster.IsLock(static_cast<int>(row))) continue;
        engine::Color tint{1, 1, 1, 1};
        if (info.dummyButton->isPressed()) {
            tint = info.dummyButton->pressedColor();
            // Only the shade of the pressed colour is wanted; its transparency would let the
            // background show through the picture.
            tint.a = 1.0f;
        }
        info.charaImage->SetColor(tint);
    }
}

void ViewObserver_Character::Update() {
    engine::ScrollRect* scroll = scrollRect.get();
    if (!scroll) return;
    if (detail && detail->gameObject()->activeSelf()) return;
    // The card takes the button's tint; the picture on it follows.
    TintPressed();
    FollowArrows();
    float x = scroll->horizontalNormalizedPosition();
    // The position runs from 0 to 1, so half a unit per second crosses the whole list in two
    // seconds, whatever its length. A frame of 0.02 seconds moves it by 0.01.
    const float step = kScrollPerSecond * engine::Time::deltaTime();
    if (isLeftArrowButton) {
        x = std::max(0.0f, x - step);
        scroll->SetHorizontalNormalizedPosition(x);
    }
    if (isRightArrowButton) {
        x = std::min(1.0f, x + step);
        scroll->SetHorizontalNormalizedPosition(x);
        if (x >= 1.0f) isRightArrowButton = false;
    }
    // Each arrow disappears at its own end of the list. A hidden arrow fails IsOver, so a left
    // arrow still held at 0 is let go on the next frame.
    if (engine::Button* left = arrowButtonObj[0].get()) left->gameObject()->SetActive(x > 0.0f);
    if (engine::Button* right = arrowButtonObj[1].get()) right->gameObject()->SetActive(x < 1.0f);
}

void ViewObserver_Character::ReadFields(engine::ComponentReader& reader) {
    reader.Object("copyObj", engine::Need::Required,
                  [this](engine::GameObject* o) { copyObj = o; });
    reader.ComponentOf<engine::ScrollRect>(
        "scrollRect", engine::Need::Required,
        [this](engine::ScrollRect* found) { scrollRect = found; });
    reader.ComponentOf<ViewObserver_CharacterPopup>(
        "detail", engine::Need::Required,
        [this](ViewObserver_CharacterPopup* found) { detail = found; });
    reader.Objects(
        "arrowButtonObj", engine::Need::Required, [this](std::vector<engine::GameObject*> found) {
            // The first object is the left arrow and the second the right one; further objects are
            // ignored and missing ones stay null.
            for (size_t i = 0; i < found.size() && i < arrowButtonObj.size(); ++i) {
                arrowButtonObj[i] = found[i] ? found[i]->GetComponent<engine::Button>() : nullptr;
            }
        });
    reader.Objects("popupHideObj", engine::Need::Optional,
                   [this](std::vector<engine::GameObject*> found) {
                       for (engine::GameObject* o : found) popupHideObj.push_back(o);
                   });
}
