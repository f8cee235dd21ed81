/*
 * Registers the components of the title and game scenes by name, connects the tour to the outing
 * result sequence, and adds the "title", "tutorial" and "options" sections to the state dump. The
 * dump functions find their objects afresh on each call and only read them. What cannot be found
 * shows up as false, null or -1, or its keys are left out, so a dump can be taken in any scene.
 */
#include "scenes/SceneComponents.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PersistentCall.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StateDump.h"
#include "engine/Text.h"
#include "scenes/GameSceneManager.h"
#include "scenes/TitleDragArea.h"
#include "scenes/TitleManager.h"
#include "scenes/TouchToStart.h"
#include "scenes/TutorialManager.h"
#include "ui/HelpManager.h"
#include "ui/OdekakeResultManager.h"
#include "ui/OptionViewObserver.h"
#include "ui/ViewObserver_ScreenShot.h"
#include "ui/ViewObserver_quitGame.h"
#include "ui/review_ViewObserver.h"

namespace {

using Json = engine::StateDump::Json;

// Takes a pointer that may be null, so callers can pass an unset reference directly. An object
// that is itself active but sits under an inactive parent counts as not shown.
bool Shown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

// Null when no help pager is found. The tutorial and options sections both include this.
Json HelpState() {
    const auto* pager = engine::GameObject::FindObjectOfType<HelpManager>();
    if (!pager) return nullptr;
    return {{"nowPage", pager->nowPage},
            {"zukanPageMax", pager->zukanPageMax},
            {"path", pager->gameObject()->path()}};
}

void DumpTitle(Json& dump) {
    const auto* title = engine::GameObject::FindObjectOfType<TitleManager>();
    // Without a title the section holds only "shown", so a reader has to check that before using
    // any other key.
    if (!title) {
        dump["title"] = {{"shown", false}};
        return;
    }
    const auto* prompt = engine::GameObject::FindObjectOfType<TouchToStart>();
    dump["title"] = {
        {"shown", true},
        {"stage", TitleManager::StageName(title->stage())},
        {"logo", title->refLogoImage && title->refLogoImage->gameObject()->activeSelf()},
        {"white", title->refWhiteImage && title->refWhiteImage->gameObject()->activeSelf()},
        {"logoWait", title->logoWait},
        {"isFading", title->isFading},
        {"isTap", title->isTap},
        {"isDrag", title->isDrag},
        {"backTitle", title->backTitle},
        {"fromEnding", title->fromEnding},
        {"jingle", title->jinglePlayed},
        {"prompt", prompt && prompt->shown()},
        {"storeUrl", title->storeUrl}};
    Json windows = Json::object();
    windows["option"] = Shown(title->refOption.get());
    windows["quit"] = Shown(title->refQuitWindow.get());
    windows["review"] = Shown(title->refReview.get());
    // Added after the assignment above, which replaces the whole "title" entry and would otherwise
    // wipe the windows out.
    dump["title"]["windows"] = windows;
}

void DumpTutorial(Json& dump) {
    // Looked up without instance(), which would mark the managers initialised.
    const auto* game = engine::GameObject::FindObjectOfType<GameManager>(true);
    const auto* tour = engine::GameObject::FindObjectOfType<TutorialManager>(true);
    // These keys are present with or without a tour; -1 for step and panel means there is none.
    Json tutorial = {{"active", game && game->isTutorial},
                     {"tourShown", tour && tour->gameObject()->activeInHierarchy()},
                     {"step", tour ? tour->state : -1},
                     {"panel", tour ? tour->shownPanel() : -1},
                     {"help", HelpState()}};
    // The "tapTarget" and "endText" keys exist only when a tour was found.
    if (tour) {
        const engine::GameObject* target = tour->tapButton.get();
        tutorial["tapTarget"] = Shown(target);
        const engine::Text* label = tour->section13Text.get();
        // Text on a hidden label is reported as empty, so the dump shows only what the player can
        // see.
        tutorial["endText"] = label && Shown(label->gameObject()) ? label->text() : "";
    }
    dump["tutorial"] = tutorial;
}

void DumpOptions(Json& dump) {
    const auto* options = engine::GameObject::FindObjectOfType<OptionViewObserver>(true);
    const auto* sound = engine::GameObject::FindObjectOfType<SoundManager>(true);
    // For the two sound settings, null means there is no sound manager, which keeps that case
    // apart from a setting that is switched off.
    Json state = {{"shown", options && Shown(options->gameObject())},
                  {"canPlayBGM", sound ? Json(sound->canPlayBGM) : Json(nullptr)},
                  {"canPlaySE", sound ? Json(sound->canPlaySE) : Json(nullptr)},
                  {"help", HelpState()}};
    // These are the option window's own flags, listed beside the sound manager's so that a
    // difference between the two can be seen.
    if (options) {
        state["isBGMPlay"] = options->isBGMPlay;
        state["isSEPlay"] = options->isSEPlay;
        state["isPushNotifySend"] = options->isPushNotifySend;
    }
    // The review and screenshot entries are left out when their windows do not exist, so a missing
    // key differs from "shown" being false.
    if (const auto* review = engine::GameObject::FindObjectOfType<review_ViewObserver>(true)) {
        state["review"] = {{"shown", Shown(review->gameObject())},
                           {"canOneMoreReview", review->canOneMoreReview}};
    }
    if (const auto* shot = engine::GameObject::FindObjectOfType<ViewObserver_ScreenShot>(true)) {
        state["screenShot"] = {{"shown", Shown(shot->gameObject())}};
    }
    dump["options"] = state;
}

}  // namespace

// The strings are the names by which the classes are looked up, so renaming a class must leave
// them as they are unless the data using them changes too.
void SceneComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<TitleManager>("TitleManager");
    ComponentRegistry::Register<TouchToStart>("TouchToStart");
    ComponentRegistry::Register<TitleDragArea>("TitleDragArea");
    ComponentRegistry::Register<GameSceneManager>("GameSceneManager");
    ComponentRegistry::Register<TutorialManager>("TutorialManager");
    // Lets stored event calls reach the method through this string.
    engine::PersistentCall::RegisterMethod<TitleManager>("TitleManager.Clicked",
                                                         &TitleManager::Clicked);
    // The result sequence sits below the tour: its end and its first
    // memory's close reach the tour through these.
    OdekakeResultManager::tutorialAdvance.Plug([] {
        // The tour is looked up at the moment of the call and not captured here, since it may not
        // exist yet or may be gone by then. Without a tour the call does nothing.
        if (TutorialManager* tour = TutorialManager::FindInstance()) tour->TapButton();
    });
    OdekakeResultManager::hideTutorialGuide.Plug([](int i) {
        if (TutorialManager* tour = TutorialManager::FindInstance()) tour->HideGuide(i);
    });
    RegisterDump();
}

// Each function writes its section under the same key it is registered with, so the two have to be
// changed together.
void SceneComponents::RegisterDump() {
    engine::StateDump::Register("title", DumpTitle);
    engine::StateDump::Register("tutorial", DumpTutorial);
    engine::StateDump::Register("options", DumpOptions);
}
