/*
 * Ties the night screen, the ending and the magical clock's windows to the rest of the game.
 * Register names the components, plugs four slots with calls into the night screen, and adds three
 * dump sections. The slots and the dump functions search the scene again whenever they run and
 * keep no pointer, so a scene without these objects just gets no action and no section.
 */
#include "ui/NightRegistration.h"

#include "core/Hooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/StateDump.h"
#include "ui/EndingStoryManager.h"
#include "ui/NightSequence.h"
#include "ui/ViewObserver_MagicalClockAttention.h"
#include "ui/ViewObserver_MagicalClockSelect.h"
#include "ui/ViewObserver_NightEvent.h"

namespace {

using Json = engine::StateDump::Json;

// The argument true includes inactive objects, so a hidden night screen is found too and can still
// be started or dumped.
ViewObserver_NightEvent* Night() {
    return engine::GameObject::FindObjectOfType<ViewObserver_NightEvent>(true);
}

void DumpNight(Json& dump) {
    const ViewObserver_NightEvent* night = Night();
    if (!night) return;
    dump["night"] = {{"shown", night->shown()},
                     {"stage", ViewObserver_NightEvent::StageName(night->stage())},
                     {"isTapWait", night->isTapWait}};
}

void DumpEnding(Json& dump) {
    const auto* ending = engine::GameObject::FindObjectOfType<EndingStoryManager>(true);
    if (!ending) return;
    // An ending object that exists but has not begun stands at stage None and is dumped with
    // playing false.
    const bool playing = ending->stage() != EndingStoryManager::Stage::None;
    dump["ending"] = {{"playing", playing},
                      {"kind", ending->endingId},
                      {"stage", EndingStoryManager::StageName(ending->stage())},
                      {"replay", ending->replay()},
                      {"tapState", ending->tapState},
                      {"isShowEnding", ending->isShowEnding()}};
}

void DumpMagicalClock(Json& dump) {
    const auto* select =
        engine::GameObject::FindObjectOfType<ViewObserver_MagicalClockSelect>(true);
    if (!select) return;
    const auto* confirm =
        engine::GameObject::FindObjectOfType<ViewObserver_MagicalClockAttention>(true);
    const char* window = "closed";
    // The attention window is tested first: with both windows active the dump says "attention",
    // and "select" needs the attention window to be inactive or absent.
    if (confirm && confirm->gameObject()->activeInHierarchy()) {
        window = "attention";
    } else if (select->gameObject()->activeInHierarchy()) {
        window = "select";
    }
    const bool help = select->help && select->help->activeInHierarchy();
    dump["magicalClock"] = {{"window", window},
                            {"help", help},
                            {"choice", ViewObserver_MagicalClockSelect::ModeName(select->mode)}};
}

}  // namespace

void NightRegistration::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ViewObserver_NightEvent>("ViewObserver_NightEvent");
    ComponentRegistry::Register<EndingStoryManager>("EndingStoryManager");
    ComponentRegistry::Register<ViewObserver_MagicalClockSelect>("ViewObserver_MagicalClockSelect");
    ComponentRegistry::Register<ViewObserver_MagicalClockAttention>(
        "ViewObserver_MagicalClockAttention");

    // The lambda looks the screen up when the night starts, so Register may run before any scene
    // holds one.
    Hooks::nightStarts.Plug([] {
        if (ViewObserver_NightEvent* night = Night()) night->SetNightEvent(false);
    });
    Hooks::startMagicalClock.Plug([] {
        if (ViewObserver_NightEvent* night = Night()) night->StartMagicalClock();
    });
    // The default of presentResults also ends in this slot, so a night without a result sequence
    // still reaches the night screen.
    NightSequence::closeBlackOut.Plug([] {
        if (ViewObserver_NightEvent* night = Night()) night->CloseBlackOut();
    });
    NightSequence::setEnding.Plug([] {
        if (ViewObserver_NightEvent* night = Night()) night->SetEnding();
    });

    engine::StateDump::Register("night", DumpNight);
    engine::StateDump::Register("ending", DumpEnding);
    engine::StateDump::Register("magicalClock", DumpMagicalClock);
}
