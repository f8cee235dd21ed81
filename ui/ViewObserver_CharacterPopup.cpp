/*
 * Fills the detail window of one character: picture, texts, the list of conversations and, for row
 * 0, the two ending buttons. OpenDetailWindow rebuilds everything for the index it is given, so
 * the window can be reused for one character after another. Conversations already seen get a
 * button that replays them on the story screen, and the others stay covered. When the window is
 * disabled it runs onClosed once, which lets the opener restore what it had hidden.
 */
#include "ui/ViewObserver_CharacterPopup.h"

#include "core/CharaAnimationNames.h"
#include "core/DataError.h"
#include "core/DayManager.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "core/SpriteAnimation.h"
#include "core/Utils.h"
#include "engine/Button.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "items/CollectionManager.h"
#include "outing/PlaceManager.h"
#include "ui/EndingStoryManager.h"
#include "ui/EntryParts.h"
#include "ui/ViewObserver_Story.h"
#include "visitors/CharacterManager.h"
#include "visitors/StoryManager.h"

namespace {

constexpr const char* kEntry = "the conversation entry";

}  // namespace

// Without an ending screen in the scene the request is only logged, and the caller is not told.
void ViewObserver_CharacterPopup::ReplayOnEndingScreen(int kind) {
    if (EndingStoryManager* ending = EndingStoryManager::FindInstance()) {
        ending->PlayReplay(kind);
        return;
    }
    engine::Debug::Log("ViewObserver_CharacterPopup: no ending screen in this scene; ending " +
                       std::to_string(kind) + " does not play");
}

// Cuts only where a letter beyond the limit begins, so a title of exactly kTitleLetters letters
// stays whole and no multi-byte letter is split. An é, bytes C3 A9, counts once: A9 masked with C0
// gives 80 and is skipped.
std::string ViewObserver_CharacterPopup::ShortTitle(const std::string& title) {
    size_t letters = 0;
    for (size_t i = 0; i < title.size(); ++i) {
        // A letter starts at every byte that is not a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(title[i]) & 0xC0) == 0x80) continue;
        if (letters == kTitleLetters) return title.substr(0, i) + "…";
        ++letters;
    }
    return title;
}

// Rows count from 0 but the text keys from 1, so row 0 asks for number 1.
std::string ViewObserver_CharacterPopup::NameKey(int row) {
    return Utils::Numbered("NAME_CHARA", row + 1);
}

std::string ViewObserver_CharacterPopup::InfoKey(int row) {
    return Utils::Numbered("CHAR_INFO", row + 1);
}

void ViewObserver_CharacterPopup::Awake() {
    if (storyTemplate) storyTemplate->SetActive(false);
}

// The callback is moved out and cleared before it is called, so it cannot run twice and may itself
// set a new onClosed.
void ViewObserver_CharacterPopup::OnDisable() {
    if (onClosed) {
        auto closed = std::move(onClosed);
        onClosed = nullptr;
        closed();
    }
}

// Both buttons show only for row 0. In loop 0 both are greyed out; from then on the normal ending
// is open, while the good one also needs both of its collection items.
void ViewObserver_CharacterPopup::SetEndingButtons() {
    engine::Button* good = goodEndButton.get();
    engine::Button* normal = normalEndButton.get();
    const bool rowZero = charaIndex == 0;
    for (engine::Button* b : {good, normal}) {
        if (b) b->gameObject()->SetActive(rowZero);
    }
    if (!rowZero || !good || !normal) return;
    const auto face = [](engine::Button* b, const std::string& sprite) {
        if (auto* image = b->GetComponent<engine::Image>()) image->SetSprite(sprite);
    };
    // The same two buttons serve every opening, so without this the listeners would pile up and
    // one press would start several replays.
    good->onClick().RemoveAllListeners();
    normal->onClick().RemoveAllListeners();
    if (DayManager::instance().loopCount == 0) {
        face(good, hideGoodSprite);
        face(normal, hideNormalSprite);
        good->SetInteractable(false);
        normal->SetInteractable(false);
        return;
    }
    face(normal, normalSprite);
    normal->SetInteractable(true);
    normal->onClick().AddListener([this] { OnClickNormalEnd(); });
    const CollectionManager& album = CollectionManager::instance();
    const bool keys = album.HasCollection(kGoodEndKeyA) && album.HasCollection(kGoodEndKeyB);
    // Picture, interactable state and listener all follow the same flag, so the button never looks
    // open without answering.
    face(good, keys ? goodSprite : hideGoodSprite);
    good->SetInteractable(keys);
    if (keys) good->onClick().AddListener([this] { OnClickGoodEnd(); });
}

void ViewObserver_CharacterPopup::OpenDetailWindow(int index) {
    CharacterManager& roster = CharacterManager::instance();
    const StoryManager& stories = StoryManager::instance();
    LocalizeManager& texts = LocalizeManager::instance();
    charaIndex = index;
    const bool locked = roster.IsLock(index);
    SetEndingButtons();

    if (engine::Image* picture = charaImage.get()) {
        engine::Transform* t = picture->transform();
        // The resting place is taken at the first opening only. Later ones return to it, so a
        // picture that has been moved, turned or scaled in between starts from the same pose
        // again.
        if (!restRecorded_) {
            pictureRest_ = t->localPosition();
            restRecorded_ = true;
        }
        t->SetLocalPosition(pictureRest_);
        t->SetLocalEulerAngles({0, 0, 0});
        t->SetLocalScale({kPictureScale, kPictureScale, 1.0f});
        picture->SetColor(locked ? CharacterManager::charaGrayColor : engine::Color{1, 1, 1, 1});
        if (SpriteAnimation* anim = charaAnim.get()) {
            anim->InitializeAnim(CharaAnimationNames::CharacterList(index), false);
            // Comes after InitializeAnim, so that a locked character is left standing still on its
            // new animation.
            if (locked) anim->Pause();
        }
    }

    // The old entries go first, since the new ones are cloned under the same parent.
    for (StoryEntry& entry : storyEntries) {
        if (entry.root) engine::Object::DestroyImmediate(entry.root.get());
    }
    storyEntries.clear();
    const std::string& name = roster.GetName(index);
    const int count = stories.GetStoryMax(index);
    int seen = 0;
    engine::GameObject* proto = storyTemplate.get();
    for (int k = 0; k < count && proto; ++k) {
        const int storyId = stories.GetStoryEventID(index, k);
        const int row = stories.GetStoryEventParam(name, storyId);
        // A conversation without an event row gets no entry; debug builds report it and the rest
        // of the list still appears.
        if (row == -1) {
            if (engine::Debug::isDebugBuild()) {
                engine::Debug::LogError("存在しない会話イベントが設定されています キャラ:" + name +
                                        " ストーリーID:" + std::to_string(storyId));
            }
            continue;
        }
        engine::GameObject* root =
            engine::Object::Instantiate(*proto, proto->transform()->parent());
        root->SetName("story" + std::to_string(k));
        root->SetActive(true);
        StoryEntry entry;
        entry.root = root;
        entry.row = row;
        // IsView takes the place in the character's list, while GetStoryTitle below takes the
        // story id; the two numbers are not interchangeable.
        entry.seen = stories.IsView(index, k);
        if (entry.seen) ++seen;

        const int map = PlaceManager::instance().GetPlaceID(stories.Event(row).PLACE, true);
        auto* icon = PartOf<engine::Image>(root, "placeIcon", kEntry);
        // An unknown place shares the icon of place 0: both -1 and 0 give number 1, and place 4
        // gives 5.
        icon->SetSprite(Utils::Numbered("LandIcon", (map < 0 ? 0 : map) + 1));
        icon->transform()->SetLocalScale({kPlaceIconScale, kPlaceIconScale, 1.0f});
        ObjectOf(root, "cover", kEntry)->SetActive(!entry.seen);
        auto* button = PartOf<engine::Button>(root, "BUTTON_story", kEntry);
        button->gameObject()->SetActive(entry.seen);
        button->onClick().RemoveAllListeners();
        // Unseen conversations get neither title nor listener, so their text in the entry stays
        // empty.
        if (entry.seen) {
            entry.title = ShortTitle(stories.GetStoryTitle(index, storyId));
            PartOf<engine::Text>(root, "BUTTON_story/title", kEntry)->SetText(entry.title);
            button->onClick().AddListener([this, row, button] {
                GameManager::TapDownButtonMove(button->gameObject(), 1.0f);
                TapStoryButton(row);
            });
        }
        storyEntries.push_back(entry);
    }

    if (engine::Text* label = storyNumText.get()) {
        // The total is the character's full number, including conversations skipped above. With 5
        // listed, one without a row and 3 seen, it reads 3/5 over four entries.
        label->SetText(std::to_string(seen) + "/" + std::to_string(count));
    }
    if (engine::Text* label = nameText.get()) {
        label->SetText(locked ? std::string(kLocked) : texts.GetString(NameKey(index)));
    }
    if (engine::Text* label = charExplain.get()) {
        label->SetText(locked ? std::string(kLocked) : texts.GetString(InfoKey(index)));
    }
    // Back to the top, or the list would open where the previous character's was left.
    if (engine::ScrollRect* scroll = storyScroll.get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void ViewObserver_CharacterPopup::TapStoryButton(int row) {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    ViewObserver_Story* story = storyScript.get();
    if (!story) throw DataError("ViewObserver_CharacterPopup: the scene gives no story screen");
    // The closing callback captures the story screen and not this window, so it does not depend on
    // the popup still being there.
    story->Play(row, true, [story] {
        SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
        story->gameObject()->SetActive(false);
    });
}

// The ending kinds are plain numbers: 0 here for the good one and 1 below for the normal one.
void ViewObserver_CharacterPopup::OnClickGoodEnd() {
    replayEnding(0);
}

void ViewObserver_CharacterPopup::OnClickNormalEnd() {
    replayEnding(1);
}

void ViewObserver_CharacterPopup::ReadFields(engine::ComponentReader& reader) {
    // One scene object supplies both the picture and its animation; either may be null, and
    // OpenDetailWindow tests them separately.
    reader.Object("charaImage", engine::Need::Required, [this](engine::GameObject* o) {
        charaImage = o->GetComponent<engine::Image>();
        charaAnim = o->GetComponent<SpriteAnimation>();
    });
    // Shared by the three labels. The target is passed by reference because the inner callback
    // writes straight into the member.
    const auto text = [&reader](const char* key, engine::Ref<engine::Text>& into) {
        reader.ComponentOf<engine::Text>(key, engine::Need::Required,
                                         [&into](engine::Text* found) { into = found; });
    };
    text("nameText", nameText);
    text("charExplain", charExplain);
    text("storyNumText", storyNumText);
    reader.Object("storyTemplate", engine::Need::Required,
                  [this](engine::GameObject* o) { storyTemplate = o; });
    reader.ComponentOf<engine::ScrollRect>(
        "storyScroll", engine::Need::Required,
        [this](engine::ScrollRect* found) { storyScroll = found; });
    reader.ComponentOf<engine::Button>("goodEndButton", engine::Need::Required,
                                       [this](engine::Button* b) { goodEndButton = b; });
    reader.ComponentOf<engine::Button>("normalEndButton", engine::Need::Required,
                                       [this](engine::Button* b) { normalEndButton = b; });
    goodSprite = reader.String("goodSprite", goodSprite);
    normalSprite = reader.String("normalSprite", normalSprite);
    hideGoodSprite = reader.String("hideGoodSprite", hideGoodSprite);
    hideNormalSprite = reader.String("hideNormalSprite", hideNormalSprite);
    reader.ComponentOf<ViewObserver_Story>("storyScript", engine::Need::Required,
                                           [this](ViewObserver_Story* s) { storyScript = s; });
}
