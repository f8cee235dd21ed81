/*
 * Asks for confirmation and then uses the magical clock, either to go to the night or to go back a
 * day. The mode comes from the select window, which has to set it before activating this one.
 * OnEnable turns it into the day, text and picture shown, and OnUse reads it again to pick the
 * action. Yes closes both windows, while no closes just this one.
 */
#include "ui/ViewObserver_MagicalClockAttention.h"

#include <algorithm>

#include "core/DataError.h"
#include "core/DayManager.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "outing/OdekakeManager.h"
#include "services/AnalyticsManager.h"
#include "ui/MenuViewUtility.h"
#include "ui/ViewObserver_MagicalClockSelect.h"

namespace {

template <class T>
engine::Ref<T> ComponentOf(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// Without an AnalyticsManager the event is dropped, so using the clock doesn't depend on one being
// there.
void Analytics(const char* type) {
    if (AnalyticsManager* relay = AnalyticsManager::FindInstance()) relay->Send(type);
}

}  // namespace

MenuViewUtility& ViewObserver_MagicalClockAttention::Window() {
    MenuViewUtility* window = gameObject()->GetComponent<MenuViewUtility>();
    if (!window) throw DataError("the window " + gameObject()->path() + " has no MenuViewUtility");
    return *window;
}

void ViewObserver_MagicalClockAttention::OnEnable() {
    MenuViewUtility& window = Window();
    window.initButton("BUTTON_yes", [this] { OnUse(); });
    window.initButton("BUTTON_no", [this] { OnClose(); });
    window.SetCloseButtonAction([this] { OnClose(); });
    const ViewObserver_MagicalClockSelect* select = magicalClockSelect.get();
    // A missing select window counts as night. OnUse applies the same rule, and the two must agree
    // or the clock would do something other than what was shown.
    const bool night = !select || select->mode == ViewObserver_MagicalClockSelect::MODE::NIGHT;
    const int today = DayManager::instance().GetDay();
    // Night stays on the current day and morning leads to the day before, held at 1. On day 5 the
    // label is for day 5 or day 4; on day 1 it is day 1 either way.
    if (engine::Text* label = dayText.get())
        label->SetText(DayManager::DayLabel(night ? today : std::max(today - 1, 1)));
    if (engine::Text* label = infoText.get())
        label->SetText(LocalizeManager::instance().GetString(night ? kNightText : kMorningText));
    if (engine::Image* picture = timeImage.get()) picture->SetSprite(timeImageList[night ? 1 : 0]);
}

void ViewObserver_MagicalClockAttention::OnUse() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_OK);
    GameManager& game = GameManager::instance();
    game.UseMagicalClock();
    ViewObserver_MagicalClockSelect* select = magicalClockSelect.get();
    const bool night = !select || select->mode == ViewObserver_MagicalClockSelect::MODE::NIGHT;
    DayManager& days = DayManager::instance();
    if (night) {
        Analytics("clock_use_night");
        // The night's black-out plays the clock's sound, once.
        game.magicalClockSound.AddListener([] { GameManager::instance().SetMagicalClockSound(); });
        OdekakeManager::instance().QuickReturn();
        // Comes after the sound listener is added, so the listener is in place before the night
        // begins.
        days.GotoNight();
    } else {
        Analytics("clock_use_yesterday");
        OdekakeManager::instance().QuickReturn();
        // Going back is only flagged here; unlike the night branch, this one makes no call that
        // changes the day.
        days.isBackDate = true;
    }
    if (select) select->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

// The select window is left active, so the player can still pick the other time.
void ViewObserver_MagicalClockAttention::OnClose() {
    SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
    gameObject()->SetActive(false);
}

void ViewObserver_MagicalClockAttention::ReadFields(engine::ComponentReader& reader) {
    using engine::Need;
    reader.Object("dayText", Need::Required,
                  [this](engine::GameObject* o) { dayText = ComponentOf<engine::Text>(o); });
    reader.Object("infoText", Need::Required,
                  [this](engine::GameObject* o) { infoText = ComponentOf<engine::Text>(o); });
    reader.Object("timeImage", Need::Required,
                  [this](engine::GameObject* o) { timeImage = ComponentOf<engine::Image>(o); });
    const std::vector<std::string> pictures = reader.Strings("timeImageList");
    // Copies no more than both lists hold. A single picture fills the morning and leaves the night
    // empty, a third is ignored, and either count is reported as an error below.
    for (size_t i = 0; i < timeImageList.size() && i < pictures.size(); ++i)
        timeImageList[i] = pictures[i];
    if (pictures.size() != timeImageList.size()) reader.Error("timeImageList needs two pictures");
    reader.Object("magicalClockSelect", Need::Required, [this](engine::GameObject* o) {
        magicalClockSelect = ComponentOf<ViewObserver_MagicalClockSelect>(o);
    });
}

// A copied reference still points at the original's objects, so each one is mapped to its
// counterpart in the clone. The picture names are plain strings and need no mapping.
void ViewObserver_MagicalClockAttention::OnCloned(const engine::CloneMap& map) {
    dayText = map.Remap(dayText);
    infoText = map.Remap(infoText);
    timeImage = map.Remap(timeImage);
    magicalClockSelect = map.Remap(magicalClockSelect);
}
