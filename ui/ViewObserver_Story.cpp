/*
 * Draws a conversation for StoryManager, which drives it through the Screen methods. Play checks
 * the event row, wires the close button, lets Init wipe what the last conversation left, and then
 * starts the story. For a line, SetFace places or changes a speaker, BeginLine fixes the font size
 * and SetMessage shows the text. The names and pictures kept for each side link these calls:
 * ShowSpeaker stores them and ChangeExpression uses them to find where a talker stands. The log is
 * rebuilt from StoryManager's lines each time it is opened.
 */
#include "ui/ViewObserver_Story.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "core/DataError.h"
#include "core/DayManager.h"
#include "core/Entity_PlaceParam.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "core/TableLoader.h"
#include "core/Utils.h"
#include "engine/Button.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/TweenHelpers.h"
#include "ui/MenuViewUtility.h"
#include "visitors/CharacterManager.h"

namespace {

constexpr const char* kPortrait = "story_character";
// Smallest size a long line may shrink to so that it stays in the box.
constexpr int kMinMessageFont = 16;
constexpr float kLogSpacing = 100;
constexpr float kLogMargin = 100;

struct FaceSuffixRow {
    const char* face;
    const char* suffix;
};

// Expressions as the story data writes them, with the ending of the matching picture. FaceSuffix
// compares whole strings, so 驚く and 大きく驚く do not get mixed up and the order of rows is free.
constexpr FaceSuffixRow kFaces[] = {
    {"怒る", "angry"},    {"大きく怒る", "fury"}, {"笑う", "smile"},
    {"疑う", "doubt"},    {"悲しむ", "sad"},      {"歌う", "sing"},
    {"照れる", "shy"},    {"困る", "confuse"},    {"大きく驚く", "big_surprise"},
    {"驚く", "surprise"},
};

void ReplaceAll(std::string& text, const std::string& what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
}

// The place's row, and its number on the map (all home rows share 0).
int PlaceRow(const std::string& name) {
    const auto& places = TableLoader::Get<Entity_PlaceParam>()->list;
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i].PLACE == name) return static_cast<int>(i);
    }
    return -1;
}

// Home rows give 0 and the others count from 1 after them: with three home rows, row 3 gives 3 - 3
// + 1 = 1 and row 4 gives 2. The sum relies on the home rows standing first in the table. An
// unknown name gives -1.
int MapNumber(const std::string& name) {
    const auto& places = TableLoader::Get<Entity_PlaceParam>()->list;
    int homes = 0;
    for (const auto& p : places) homes += p.IS_HOME ? 1 : 0;
    const int row = PlaceRow(name);
    if (row == -1) return -1;
    return places[row].IS_HOME ? 0 : row - homes + 1;
}

}  // namespace

// ---- names and faces -------------------------------------------------------------

std::string ViewObserver_Story::FaceSuffix(const std::string& face) {
    for (const auto& row : kFaces) {
        if (face == row.face) return row.suffix;
    }
    return "";
}

// One question mark anywhere is enough, full-width or ASCII. The talker's real name may stand
// beside it, which is why SetFace cleans the name before looking it up.
bool ViewObserver_Story::IsHiddenTalker(const std::string& talker) {
    return talker.find("？") != std::string::npos || talker.find('?') != std::string::npos;
}

std::string ViewObserver_Story::CleanName(const std::string& talker) {
    std::string name = talker;
    ReplaceAll(name, "？");
    ReplaceAll(name, "?");
    return name;
}

// Gives -1 for a name the roster does not know and also when there is no roster, so callers need
// only one check.
int ViewObserver_Story::CharaId(const std::string& name) {
    const CharacterManager* roster = CharacterManager::FindInstance();
    return roster ? roster->GetCharaId(name) : -1;
}

// The talker is looked up as written, marks included, and only a failed lookup leads to the hidden
// name. A talker that is neither known nor hidden gets no prefix, so the line stands alone in the
// log.
std::string ViewObserver_Story::LogPrefix(const std::string& talker) {
    const int id = CharaId(talker);
    if (id != -1) {
        return LocalizeManager::instance().GetString("NAME_CHARA" + Utils::TwoDigits(id + 1)) +
               "： \n";
    }
    if (IsHiddenTalker(talker)) return std::string(kHiddenName) + "： \n";
    return "";
}

std::string ViewObserver_Story::NameLabel(int id, bool hidden) const {
    if (hidden) return kHiddenName;
    return LocalizeManager::instance().GetString("NAME_CHARA" + Utils::TwoDigits(id + 1));
}

// ---- showing and hiding ------------------------------------------------------------

void ViewObserver_Story::Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void ViewObserver_Story::Show(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

bool ViewObserver_Story::IsShown() const {
    return gameObject() && gameObject()->activeInHierarchy();
}

// The name is kept even when the image is absent. An empty name means the side has no picture, and
// ChangeExpression tests for that before it shows the portrait again.
void ViewObserver_Story::SetPicture(Side side, const std::string& name) {
    (side == Side::Left ? leftChar : rightChar) = name;
    if (engine::Image* image = (side == Side::Left ? leftCharImage : rightCharImage).get()) {
        image->SetSprite(name);
    }
}

void ViewObserver_Story::HideSide(Side side, bool alsoPicture) {
    const bool left = side == Side::Left;
    Show((left ? leftNamePlate : rightNamePlate).get(), false);
    Show((left ? leftNameText : rightNameText).get(), false);
    if (alsoPicture) Show((left ? leftCharImage : rightCharImage).get(), false);
}

// Puts a known character on a side. The cleaned name is stored even while the label shows the
// hidden name, so later lines find the same speaker whether or not the talker is written with
// question marks.
void ViewObserver_Story::ShowSpeaker(Side side, int id, const std::string& cleanName, bool hidden) {
    const bool left = side == Side::Left;
    if (engine::Text* label = (left ? leftNameText : rightNameText).get()) {
        label->SetText(NameLabel(id, hidden));
    }
    (left ? realLeftName : realRightName) = cleanName;
    SetPicture(side, kPortrait + Utils::TwoDigits(id + 1));
    Show((left ? leftCharImage : rightCharImage).get(), true);
    Show((left ? leftNamePlate : rightNamePlate).get(), true);
    Show((left ? leftNameText : rightNameText).get(), true);
    // The other side's speaker listens; only its plate goes.
    HideSide(left ? Side::Right : Side::Left, false);
}

// The face column holds either a side (右 right, 左 left) or an expression. A side places the talker
// there; anything else goes to ChangeExpression, and only for a talker the roster knows. An
// unknown talker without a side leaves the speakers as they are.
void ViewObserver_Story::SetFace(const std::string& face, const std::string& talker,
                                 bool isFirstLine) {
    const bool hidden = IsHiddenTalker(talker);
    const std::string name = hidden ? CleanName(talker) : talker;
    const int id = CharaId(name);
    const bool right = face == "右";
    if (right || face == "左") {
        const Side side = right ? Side::Right : Side::Left;
        const Side other = right ? Side::Left : Side::Right;
        if (id != -1) {
            ShowSpeaker(side, id, name, hidden);
            return;
        }
        // No known character for this side, so its portrait is hidden. A hidden talker still gets
        // a plate, and the side's stored picture is kept, so the earlier speaker can reappear with
        // it. For any other talker the plate goes as well and the stored picture is emptied.
        engine::Text* label = (right ? rightNameText : leftNameText).get();
        if (hidden) {
            // Someone not yet named speaks from this side.
            if (label) label->SetText(kHiddenName);
            Show((right ? rightNamePlate : leftNamePlate).get(), true);
            Show(label, true);
        } else {
            if (label) label->SetText("");
            Show((right ? rightNamePlate : leftNamePlate).get(), false);
            SetPicture(side, "");
        }
        HideSide(other, false);
        Show((right ? rightCharImage : leftCharImage).get(), false);
        return;
    }
    if (id != -1) ChangeExpression(face, id, name, hidden, isFirstLine);
}

// Works on a speaker already placed by ShowSpeaker, found by the stored clean name; a talker
// standing on neither side changes nothing.
void ViewObserver_Story::ChangeExpression(const std::string& face, int id,
                                          const std::string& cleanName, bool hidden,
                                          bool isFirstLine) {
    Side side;
    if (realRightName == cleanName) {
        side = Side::Right;
    } else if (realLeftName == cleanName) {
        side = Side::Left;
    } else {
        return;
    }
    const bool left = side == Side::Left;
    // An empty face or 普通 (normal) keeps the current picture, except on the first line, where the
    // plain portrait is set. With id 2 and 笑う the name is built from kPortrait, the number 3 and
    // "_smile". An expression missing from kFaces falls back to the plain portrait.
    const bool expression = !face.empty() && face != "普通";
    if (isFirstLine || expression) {
        const std::string suffix = FaceSuffix(face);
        SetPicture(side,
                   kPortrait + Utils::TwoDigits(id + 1) + (suffix.empty() ? "" : "_" + suffix));
    }
    if (!(left ? leftChar : rightChar).empty()) {
        Show((left ? leftCharImage : rightCharImage).get(), true);
    }
    Show((left ? leftNamePlate : rightNamePlate).get(), true);
    Show((left ? leftNameText : rightNameText).get(), true);
    if (engine::Text* label = (left ? leftNameText : rightNameText).get()) {
        label->SetText(NameLabel(id, hidden));
    }
    // The other side normally loses only its plate. If it holds the same character, its portrait
    // goes too, so that the character is not seen twice.
    HideSide(left ? Side::Right : Side::Left, (left ? realRightName : realLeftName) == cleanName);
}

// Measures the whole line first and then clears the box, so the size is settled before the text
// appears and does not jump while it grows. Each line starts again from messageFontSize, so one
// long line does not shrink the next.
void ViewObserver_Story::BeginLine(const std::string& fullText) {
    engine::Text* label = messageText.get();
    if (!label) return;
    // A long line gets a smaller size rather than running out of the box.
    label->SetFontSize(messageFontSize);
    label->SetText(fullText);
    const float room = label->transform()->sizeDelta().y;
    // Goes down in steps of 2: from 28, if 26 is still too tall and 24 fits, it stops at 24. Once
    // the size is 16 or less the loop ends even if the text is still too tall.
    while (label->fontSize() > kMinMessageFont && label->preferredHeight() > room) {
        label->SetFontSize(label->fontSize() - 2);
    }
    label->SetText("");
}

void ViewObserver_Story::SetMessage(const std::string& text) {
    if (engine::Text* label = messageText.get()) label->SetText(text);
}

void ViewObserver_Story::ShowNextArrow(bool shown) {
    Show(nextArrow.get(), shown);
}

void ViewObserver_Story::ShowCloseButton() {
    Show(closeButton.get(), true);
}

// ---- set-up ------------------------------------------------------------------------

void ViewObserver_Story::Awake() {
    // The size set in the scene becomes the starting size for BeginLine; the default of 28 serves
    // only when there is no message label.
    if (engine::Text* label = messageText.get()) messageFontSize = label->fontSize();
    if (engine::Button* button = logButton.get()) {
        button->onClick().AddListener([this] {
            GameManager::TapDownButtonMove(logButton->gameObject(), 1);
            TapLogButton();
        });
    }
    if (engine::Button* button = logCloseButton.get()) {
        button->onClick().AddListener([this] { TapLogCloseButton(); });
    }
    if (engine::Button* button = snsButton.get()) {
        button->onClick().AddListener([this] { OnScreenShotClick(); });
    }
    if (engine::GameObject* arrow = nextArrow.get()) {
        arrowBaseY = arrow->transform()->localPosition().y;
    }
}

// Needs arrowBaseY from Awake. The flag outlasts hiding and showing the screen, so enabling it
// again does not start a second endless tween on the same arrow.
void ViewObserver_Story::OnEnable() {
    // The arrow bobs for as long as the screen lives.
    if (arrowBobbing || !nextArrow) return;
    arrowBobbing = true;
    engine::DOLocalMoveY(nextArrow->transform(), arrowBaseY + 3, 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

// The row is checked before anything is shown, so a bad one leaves the screen untouched.
// StartStory comes last because Init clears the speakers and the message, which would wipe a line
// already begun.
void ViewObserver_Story::Play(int row, bool isReadBackStory, Action onClose) {
    StoryManager& stories = StoryManager::instance();
    if (!stories.IsEvent(row)) {
        throw DataError("no conversation event " + std::to_string(row));
    }
    gameObject()->SetActive(true);
    SetCloseButton(std::move(onClose));
    Init(row, isReadBackStory);
    stories.StartStory(stories.SpeakerOf(row), stories.Event(row).STORY_ID);
}

void ViewObserver_Story::Init(int row, bool isReadBackStory) {
    StoryManager& stories = StoryManager::instance();
    const StoryManager::Param& p = stories.Event(row);
    // IMAGE_PLACE, where given, replaces PLACE for the background and the place name; the map icon
    // further down still follows PLACE.
    const std::string& picturePlace = p.IMAGE_PLACE.empty() ? p.PLACE : p.IMAGE_PLACE;
    const int placeId = PlaceRow(picturePlace);
    if (engine::Image* bg = bgImage.get())
        bg->SetSprite("characterBG" + Utils::TwoDigits(placeId + 1));

    // Names left from the last conversation would let ChangeExpression match a speaker who has not
    // been placed in this one.
    realLeftName.clear();
    realRightName.clear();
    leftChar.clear();
    rightChar.clear();
    Show(leftCharImage.get(), false);
    Show(rightCharImage.get(), false);
    HideSide(Side::Left, false);
    HideSide(Side::Right, false);
    SetMessage("");
    ShowNextArrow(false);

    // A story being reread can be closed from the start and shows no day. On a first showing the
    // close button stays hidden until ShowCloseButton is called.
    if (isReadBackStory) {
        Show(dayText.get(), false);
        ShowCloseButton();
    } else {
        if (engine::Text* label = dayText.get()) {
            label->SetText(Utils::ReplaceString(LocalizeManager::instance().GetString(kDayText),
                                                DayManager::instance().GetDay()));
        }
        Show(dayText.get(), true);
        Show(closeButton.get(), false);
    }

    Show(logWindow.get(), false);
    stories.SetIsOpenLogWindow(false);
    if (engine::Text* label = placeNameText.get()) {
        label->SetText(
            LocalizeManager::instance().GetString("PLACENAME" + Utils::TwoDigits(placeId + 1)));
    }
    if (engine::Image* icon = placeIcon.get()) {
        // Icon numbers are one above the map number: a home place takes icon 1 and the first place
        // after the home rows takes icon 2.
        icon->SetSprite("LandIcon" + Utils::TwoDigits(MapNumber(p.PLACE) + 1));
    }
    if (engine::Text* label = titleText.get()) {
        label->SetText(stories.GetStoryTitle(stories.SpeakerOf(row), p.STORY_ID));
    }
}

// The screen is reused, so the old listeners are removed first; otherwise one press would also run
// the actions of earlier callers. The listener reads closeAction when pressed, and an empty action
// is skipped. MenuViewUtility gets its own copy, so the action should be changed through this
// method and not by setting the member.
void ViewObserver_Story::SetCloseButton(Action action) {
    closeAction = std::move(action);
    if (engine::Button* button = closeButton.get()) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] {
            GameManager::TapDownButtonMove(closeButton->gameObject(), 1);
            if (closeAction) closeAction();
        });
    }
    if (auto* window = gameObject()->GetComponent<MenuViewUtility>()) {
        window->SetCloseButtonAction(closeAction);
    }
}

// ---- log --------------------------------------------------------------------------

void ViewObserver_Story::TapLogButton() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    StoryManager& stories = StoryManager::instance();
    Show(logWindow.get(), true);
    stories.SetIsOpenLogWindow(true);
    engine::GameObject* content = logContent.get();
    engine::GameObject* node = logNodeTemplate.get();
    if (!content || !node) return;
    // The children must be destroyed at once: the loop waits for childCount to fall, and a delayed
    // destroy would keep it running. logNodeTemplate must therefore sit outside logContent, or it
    // would be destroyed before it is copied.
    while (content->transform()->childCount() > 0) {
        engine::Object::DestroyImmediate(content->transform()->GetChild(0)->gameObject());
    }
    const auto& lines = stories.scenariosList;
    const int shown = std::min<int>(stories.currentLine, lines.scenarios.size());
    for (int i = 0; i < shown; ++i) {
        if (lines.scenarios[i].empty()) continue;
        engine::GameObject* entry = engine::Object::Instantiate(*node, content->transform());
        entry->SetActive(true);
        engine::Text* text = entry->GetComponent<engine::Text>();
        if (!text) continue;
        text->SetText(LogPrefix(lines.talker[i]) + lines.scenarios[i]);
        engine::Transform* t = entry->transform();
        // The height can be measured only once the text is set; each entry becomes as tall as its
        // own wrapped text.
        t->SetSizeDelta({t->sizeDelta().x, text->preferredHeight()});
    }
    if (auto* layout = content->GetComponent<engine::LayoutGroup>()) {
        engine::Padding padding = layout->padding();
        padding.top = padding.bottom = kLogMargin;
        layout->SetPadding(padding);
        if (auto* list = dynamic_cast<engine::HorizontalOrVerticalLayoutGroup*>(layout)) {
            list->SetSpacing(kLogSpacing);
        }
        // The layout is rebuilt before scrolling because the scroll position depends on the
        // content's new height. Position 0 is the bottom, so the log opens at the latest lines.
        layout->Rebuild();
    }
    if (engine::ScrollRect* scroll = logScroll.get()) scroll->SetVerticalNormalizedPosition(0);
}

void ViewObserver_Story::TapLogCloseButton() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
    Show(logWindow.get(), false);
    StoryManager::instance().SetIsOpenLogWindow(false);
}

void ViewObserver_Story::OnScreenShotClick() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    // The capture itself starts once sharing exists.
}

// ---- scene fields -----------------------------------------------------------------

void ViewObserver_Story::ReadFields(engine::ComponentReader& reader) {
    // Every part of the screen is needed to play a conversation; the share
    // button waits for sharing.
    auto need = [](const char* name) {
        // Converted to std::string because comparing two const char* would compare addresses and
        // not the text.
        return std::string(name) == "snsButton" ? engine::Need::Optional : engine::Need::Required;
    };
    auto object = [&reader, &need](const char* name, engine::Ref<engine::GameObject>& field) {
        reader.Object(name, need(name), [&field](engine::GameObject* o) { field = o; });
    };
    // The component type is taken from the field's own Ref, so a field declared as Ref<Image>
    // looks for an Image. A new part of the screen needs only its member and one line below.
    auto component = [&reader, &need](const char* name, auto& field) {
        using T = std::remove_reference_t<decltype(*field.get())>;
        reader.ComponentOf<T>(name, need(name), [&field](T* found) { field = found; });
    };
    component("bgImage", bgImage);
    component("leftCharImage", leftCharImage);
    component("rightCharImage", rightCharImage);
    component("leftNameText", leftNameText);
    component("rightNameText", rightNameText);
    object("leftNamePlate", leftNamePlate);
    object("rightNamePlate", rightNamePlate);
    component("messageText", messageText);
    component("closeButton", closeButton);
    component("placeNameText", placeNameText);
    component("placeIcon", placeIcon);
    component("titleText", titleText);
    component("dayText", dayText);
    object("logWindow", logWindow);
    object("logNodeTemplate", logNodeTemplate);
    object("logContent", logContent);
    component("logScroll", logScroll);
    component("logButton", logButton);
    component("logCloseButton", logCloseButton);
    component("snsButton", snsButton);
    object("nextArrow", nextArrow);
}
