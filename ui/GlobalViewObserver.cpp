/*
 * Runs a bar of icons as tabs, where a tap leaves at most the tapped icon's screen open, and shows
 * a one-time gift notice. ReadFields fills the references, then Start records the labels' resting
 * texts and height, which ShowIcon needs to bring an icon back from its pressed look. ShowNewMark
 * copies the managers' new flags onto the marks. ShowMagicalClockInfomation pays the gift and sets
 * needTap; from then on Update runs WatchNotice each frame until CloseNotice clears it.
 */
#include "ui/GlobalViewObserver.h"

#include <nlohmann/json.hpp>

#include "core/DataError.h"
#include "core/DayManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/TweenHelpers.h"
#include "items/CollectionManager.h"
#include "items/ItemManager.h"
#include "outing/PlaceManager.h"
#include "visitors/CharacterManager.h"

namespace {

constexpr float kPulseDelay = 3.0f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseOvershoot = 10.0f;

}  // namespace

void GlobalViewObserver::Awake() {
    newMarkWatch = GameEvents::newMarkChanged.Subscribe([this] { ShowNewMark(); });
}

void GlobalViewObserver::Start() {
    for (engine::GameObject* mark :
         {collectionNew.get(), characterNew.get(), mapNew.get(), shopNew.get()}) {
        Pulse(mark);
    }
    // The labels' own texts are kept before ShowIcon can swap one for the back text. Only the
    // first label's height is kept, so every label later returns to that same y.
    for (int i = 0; i < kIconCount; ++i) {
        if (engine::Text* label = textList[i].get()) baseText[i] = label->text();
    }
    if (engine::Text* first = textList[0].get())
        baseYPosition = first->transform()->localPosition().y;
    for (int i = 0; i < kIconCount; ++i) {
        engine::Button* button = iconList[i].refIcon.get();
        if (button && iconList[i].activateCanvas) {
            button->onClick().AddListener([this, i] { OnClick(i); });
        }
    }
}

void GlobalViewObserver::Pulse(engine::GameObject* mark) {
    if (!mark) return;
    engine::Transform* t = mark->transform();
    // The scale found here is the one the pulse returns to: a mark at scale 2 swells to 2.2 and
    // settles back at 2. One round lasts 3 + 0.2 + 0.2 = 3.4 seconds and repeats without end. A
    // second call in mid-swell would take the swollen scale for the resting one.
    const engine::Vector3 rest = t->localScale();
    engine::Tweens::NewSequence()
        .AppendInterval(kPulseDelay)
        .Append(engine::DOScale(t, rest * 1.1f, kPulseSeconds))
        .Append(
            engine::DOScale(t, rest, kPulseSeconds).SetEase(engine::Ease::OutBack, kPulseOvershoot))
        .SetLoops(-1)
        .SetTarget(t);
}

void GlobalViewObserver::OnClick(int index) {
    if (index < 0 || index >= kIconCount) {
        throw DataError("GlobalViewObserver: no icon " + std::to_string(index));
    }
    engine::GameObject* screen = iconList[index].activateCanvas.get();
    // A screen not in the scene yet: the icon does nothing.
    if (!screen) return;
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    // Read before any SetActive, since it decides both the looks and the screens. With screen 2
    // shut, a tap on icon 2 gives false: icon 2 looks pressed, the other screens close and screen
    // 2 opens. A second tap gives true: all icons go back to rest and screen 2 closes.
    const bool closing = screen->activeSelf();
    for (int i = 0; i < kIconCount; ++i) ShowIcon(i, i == index && !closing);
    for (int i = 0; i < kIconCount; ++i) {
        engine::GameObject* other = iconList[i].activateCanvas.get();
        if (i != index && other) other->SetActive(false);
    }
    screen->SetActive(!closing);
}

// Sprite and label are handled apart, so an icon lacking one still updates the other. Before Start
// has run, the resting state would be an empty text at y 0.
void GlobalViewObserver::ShowIcon(int index, bool pressed) {
    if (engine::Button* button = iconList[index].refIcon.get()) {
        if (auto* face = button->gameObject()->GetComponent<engine::Image>()) {
            face->SetSprite(pressed ? pressedImage : normalImage[index]);
        }
    }
    engine::Text* label = textList[index].get();
    if (!label) return;
    label->SetText(pressed ? LocalizeManager::instance().GetString(kBackText) : baseText[index]);
    engine::Transform* t = label->transform();
    engine::Vector3 at = t->localPosition();
    at.y = pressed ? kRaisedLabelY : baseYPosition;
    t->SetLocalPosition(at);
}

void GlobalViewObserver::ShowNewMark() {
    if (engine::GameObject* mark = collectionNew.get()) {
        mark->SetActive(CollectionManager::instance().hasNew());
    }
    if (engine::GameObject* mark = characterNew.get()) {
        mark->SetActive(CharacterManager::instance().hasNew());
    }
    if (engine::GameObject* mark = mapNew.get()) {
        mark->SetActive(PlaceManager::instance().hasNewPlaceID());
    }
    if (engine::GameObject* mark = shopNew.get()) {
        mark->SetActive(ItemManager::instance().hasNew());
    }
}

void GlobalViewObserver::ShowMagicalClockInfomation() {
    if (engine::GameObject* notice = magicalClockAdd.get()) notice->SetActive(false);
    tapState = 0;
    const DayManager& days = DayManager::instance();
    // The gift is due only on day 1 of a later loop; on any other day the saved flag is left
    // untouched.
    if (days.loopCount == 0 || days.GetDay() != 1) return;
    SaveManager& save = SaveManager::instance();
    if (!save.HasKey(kGiftKey)) return;
    bool gift = false;
    save.Read(kGiftKey, gift);
    if (!gift) return;
    GameManager::instance().AddMagicalClock(kGiftClocks);
    // Cleared along with the payment, so a second call on the same day adds no more clocks.
    // EndingStoryManager declares the same key string as kAddMagicalClockKey.
    save.Write(kGiftKey, false);
    if (engine::GameObject* notice = magicalClockAdd.get()) notice->SetActive(true);
    needTap = true;
    tapWaiteTime = 0.0f;
}

void GlobalViewObserver::Update() {
    if (needTap) WatchNotice();
}

void GlobalViewObserver::WatchNotice() {
    tapWaiteTime += engine::Time::deltaTime();
    // A press must be seen here before a release can close the notice, so lifting a finger that
    // was already down does nothing. The timeout counts only while waiting for that press; after
    // it, the notice stays until the release, even past kNoticeSeconds.
    if (tapState == 0) {
        if (engine::Input::GetMouseButtonDown(0)) tapState = 1;
        if (tapWaiteTime > kNoticeSeconds) CloseNotice();
        return;
    }
    if (engine::Input::GetMouseButtonUp(0)) CloseNotice();
}

void GlobalViewObserver::CloseNotice() {
    if (engine::GameObject* notice = magicalClockAdd.get()) notice->SetActive(false);
    // Analytics hear of the loop here ("times_loop", the loop count + 1).
    needTap = false;
}

void GlobalViewObserver::ReadFields(engine::ComponentReader& reader) {
    const nlohmann::json& icons = reader.Raw("iconList");
    if (icons.is_array()) {
        // Entries past kIconCount are ignored, and a reference that is missing or not a string
        // leaves its field as it was.
        for (size_t i = 0; i < icons.size() && i < iconList.size(); ++i) {
            const nlohmann::json& entry = icons[i];
            const std::string where = "iconList[" + std::to_string(i) + "]";
            if (entry.contains("refIcon") && entry["refIcon"].is_string()) {
                reader.ObjectAt(entry["refIcon"].get<std::string>(), where + ".refIcon",
                                [this, i](engine::GameObject* o) {
                                    iconList[i].refIcon = o->GetComponent<engine::Button>();
                                });
            }
            if (entry.contains("activateCanvas") && entry["activateCanvas"].is_string()) {
                reader.ObjectAt(
                    entry["activateCanvas"].get<std::string>(), where + ".activateCanvas",
                    [this, i](engine::GameObject* o) { iconList[i].activateCanvas = o; });
            }
        }
    }
    const std::vector<std::string> faces = reader.Strings("normalImage");
    for (size_t i = 0; i < faces.size() && i < normalImage.size(); ++i) normalImage[i] = faces[i];
    pressedImage = reader.String("pressedImage", pressedImage);
    reader.Objects("textList", [this](std::vector<engine::GameObject*> labels) {
        // A label belongs to the icon at the same index, so a null entry keeps its place instead
        // of shifting the later ones.
        for (size_t i = 0; i < labels.size() && i < textList.size(); ++i) {
            textList[i] = labels[i] ? labels[i]->GetComponent<engine::Text>() : nullptr;
        }
    });
    const auto mark = [&reader](const char* key, engine::Ref<engine::GameObject>& field) {
        reader.Object(key, [&field](engine::GameObject* o) { field = o; });
    };
    mark("collectionNew", collectionNew);
    mark("characterNew", characterNew);
    mark("mapNew", mapNew);
    mark("shopNew", shopNew);
    mark("magicalClockAdd", magicalClockAdd);
}
