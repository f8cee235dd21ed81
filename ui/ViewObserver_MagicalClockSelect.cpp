/*
 * Lets the player choose between the morning and the night for the magical clock. Each enabling
 * refreshes the clock count and opens the morning only from day 2 on; the first one ever also
 * brings up the help. A choice is stored in mode and the confirmation window is activated, which
 * reads mode from here.
 */
#include "ui/ViewObserver_MagicalClockSelect.h"

#include <string>

#include "core/DataError.h"
#include "core/DayManager.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "engine/Button.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/MenuViewUtility.h"

namespace {

template <class T>
engine::Ref<T> ComponentOf(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

MenuViewUtility& ViewObserver_MagicalClockSelect::Window() {
    MenuViewUtility* window = gameObject()->GetComponent<MenuViewUtility>();
    if (!window) throw DataError("the window " + gameObject()->path() + " has no MenuViewUtility");
    return *window;
}

void ViewObserver_MagicalClockSelect::OnEnable() {
    SaveManager& save = SaveManager::instance();
    // Only the key's presence counts, not its value. It is written as the page is shown, so later
    // openings skip the help.
    if (!save.HasKey(kHelpShownKey)) {
        save.Write(kHelpShownKey, true);
        if (engine::GameObject* page = help.get()) page->SetActive(true);
    }
    MenuViewUtility& window = Window();
    window.initButton("BUTTON_morning", [this] { OnMorning(); });
    window.initButton("BUTTON_night", [this] { OnNight(); });
    if (engine::Text* count = clockNum.get())
        count->SetText(std::to_string(GameManager::instance().nowMagicClock));
    // Day 1 has no day before it, so the button is disabled and covered; on day 2 it is free.
    // Button and cover must take opposite values.
    const bool yesterday = DayManager::instance().GetDay() > 1;
    if (engine::Button* morning = morningButton.get()) morning->SetInteractable(yesterday);
    if (engine::GameObject* cover = buttonCover.get()) cover->SetActive(!yesterday);
}

void ViewObserver_MagicalClockSelect::OnMorning() {
    // The button is greyed out on day 1; a press that still arrives is ignored.
    if (DayManager::instance().GetDay() <= 1) return;
    // Set before the confirmation is activated, because its OnEnable reads mode right then; the
    // other way round it would show the previous choice.
    mode = MODE::MORNING;
    if (engine::GameObject* confirm = clockAttention.get()) confirm->SetActive(true);
}

// Needs no day check, as the night of the current day can be reached on day 1 too.
void ViewObserver_MagicalClockSelect::OnNight() {
    mode = MODE::NIGHT;
    if (engine::GameObject* confirm = clockAttention.get()) confirm->SetActive(true);
}

void ViewObserver_MagicalClockSelect::ReadFields(engine::ComponentReader& reader) {
    using engine::Need;
    reader.Object("help", Need::Required, [this](engine::GameObject* o) { help = o; });
    reader.Object("clockAttention", Need::Required,
                  [this](engine::GameObject* o) { clockAttention = o; });
    reader.Object("morningButton", Need::Required, [this](engine::GameObject* o) {
        morningButton = ComponentOf<engine::Button>(o);
    });
    reader.Object("buttonCover", Need::Required,
                  [this](engine::GameObject* o) { buttonCover = o; });
    reader.Object("clockNum", Need::Required,
                  [this](engine::GameObject* o) { clockNum = ComponentOf<engine::Text>(o); });
}

// Covers each object reference that ReadFields sets. A reference added there needs a line here, or
// a clone would go on using the original's object.
void ViewObserver_MagicalClockSelect::OnCloned(const engine::CloneMap& map) {
    help = map.Remap(help);
    clockAttention = map.Remap(clockAttention);
    morningButton = map.Remap(morningButton);
    buttonCover = map.Remap(buttonCover);
    clockNum = map.Remap(clockNum);
}
