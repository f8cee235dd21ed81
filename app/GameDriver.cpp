/*
 * Drives the app from outside, one fixed frame at a time. Launch opens the store, hands it to
 * PlayerPrefs, creates the runtime and loads a scene. After that the input methods inject an event
 * and call Step, which runs one frame, serves screen captures and carries out a quit the game has
 * asked for, so a single Step can end the app. Quit and the destructor both come down to TearDown,
 * but only Quit notifies the game first. Steps refused by a check throw DriverError.
 */
#include "app/GameDriver.h"

#include <cmath>

#include "core/CoreComponents.h"
#include "core/DataError.h"
#include "core/SoundManager.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/RendererHooks.h"
#include "engine/RendererOffscreen.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "items/ItemComponents.h"
#include "outing/OutingComponents.h"
#include "scenes/SceneComponents.h"
#include "scenes/TitleManager.h"
#include "scenes/TutorialManager.h"
#include "services/ServicesComponents.h"
#include "ui/EndingStoryManager.h"
#include "ui/UiComponents.h"
#include "ui/ViewObserver_Story.h"
#include "visitors/VisitorComponents.h"

using engine::StateDump;

namespace {

constexpr const char* kEngineSection = "engine";

// Shared by Wait and Away. NaN fails the first test, as do both infinities.
bool usableSeconds(double seconds) {
    return std::isfinite(seconds) && seconds >= 0.0;
}

}  // namespace

GameDriver::GameDriver(StoreOpener openStore) : openStore_(std::move(openStore)) {
    // The callback keeps `this`, so the driver must stay at one address until the destructor
    // unregisters the section. It reads running() at dump time, so a dump also works between
    // launches.
    StateDump::Register(kEngineSection,
                        [this](StateDump::Json& dump) { AddEngineState(dump, running()); });
    // Labels and pictures are measured as in the window.
    engine::RendererHooks::Install();
    RegisterComponents();
}

void GameDriver::RegisterComponents() {
    CoreComponents::Register();
    ItemComponents::Register();
    VisitorComponents::Register();
    OutingComponents::Register();
    ServicesComponents::Register();
    UiComponents::Register();
    SceneComponents::Register();
}

GameDriver::~GameDriver() {
    TearDown();
    // The registered callback points at this driver and must not outlive it.
    StateDump::Unregister(kEngineSection);
}

void GameDriver::Launch(const std::string& scene) {
    if (running()) throw DriverError("launch: the app is running already (quit first)");
    try {
        // Nothing else has changed yet, so a store that fails to open leaves the driver not
        // running and a later launch can try again.
        store_ = openStore_();
    } catch (const engine::StoreError& e) {
        throw DriverError(std::string("launch: ") + e.what());
    }
    // PlayerPrefs gets a bare pointer while store_ keeps the object alive. It is set before the
    // runtime and the scene exist, so start-up code that reads preferences finds the save.
    engine::PlayerPrefs::SetStore(store_.get());
    TutorialManager::enabledOnFirstStart = firstStartTour_;
    runtime_ = std::make_unique<engine::Runtime>();
    if (sceneFolder_) engine::SceneManager::SetSceneFolder(*sceneFolder_);
    if (!engine::SceneManager::LoadScene(scene)) {
        // The runtime exists by now, so running() would stay true after a failed load; taking it
        // down brings back the state before the launch.
        TearDown();
        throw DriverError("launch: the scene \"" + scene + "\" cannot be loaded (see the log)");
    }
    // Start runs before the first update: the app is up once a frame has run.
    Step();
}

void GameDriver::LaunchFromTitle() {
    Launch(kTitleScene);
    StartFromTitle();
}

void GameDriver::StartFromTitle() {
    RequireRunning("title");
    // As a player taps through: the first tap skips the logo while it is
    // showing, the next one starts the game, which comes up once loaded.
    auto title = [] { return engine::GameObject::FindObjectOfType<TitleManager>(); };
    // The limit comes to 599 frames, not 600: 1/30 as a float lies slightly above the exact value,
    // so 20 / kFrameSeconds falls just short of 600 and the cast cuts the fraction.
    for (int i = 0; i < static_cast<int>(kTitleWaitSeconds / kFrameSeconds) && !title(); ++i) {
        Step();
    }
    if (!title()) throw DriverError("launch: the title scene has no TitleManager");
    if (title()->isFading) Tap(kTitleTapArea);
    // The tap runs frames, and the game may ask to quit in one of them; that ends the walk without
    // an error.
    if (!running()) return;
    Tap(kTitleTapArea);
    const int limit = static_cast<int>(kTitleWaitSeconds / kFrameSeconds);
    for (int i = 0; i < limit && running(); ++i) {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        // Both conditions are needed: while the scenes change over, the game scene could be active
        // with the title's manager still there.
        if (active && active->name() == kGameScene && !title()) {
            // The game scene's first frame: its start-up load has run.
            Step();
            return;
        }
        Step();
    }
    // The loop also ends when the app quits, which is no failure; only a running app that used up
    // the limit is.
    if (running()) throw DriverError("launch: the game scene did not start from the title");
}

void GameDriver::RequireRunning(const char* step) const {
    if (!running())
        throw DriverError(std::string(step) + ": the app is not running (launch first)");
}

void GameDriver::Step() {
    // Needs a runtime: Step has no check of its own and relies on its callers for that.
    runtime_->Step(kFrameSeconds);
    // Screen captures asked for during the frame are drawn at its end.
    engine::RendererOffscreen::ServeCaptures();
    // The game asked to quit: the platform quits it as it would from outside.
    if (engine::Application::quitRequested()) {
        // Cleared before Quit, so that the request is used up once and is not still standing at
        // the next launch.
        engine::Application::ClearQuitRequest();
        Quit();
    }
}

void GameDriver::Frames(int count) {
    RequireRunning("frames");
    if (count < 0) throw DriverError("frames: the count must be 0 or more");
    // running() is asked before each frame because Step may quit the app; the frames left over are
    // then dropped without an error.
    for (int i = 0; i < count && running(); ++i) Step();
}

void GameDriver::Wait(double seconds) {
    RequireRunning("wait");
    if (!usableSeconds(seconds)) throw DriverError("wait: the seconds must be 0 or more");
    // Rounding makes up for the float frame length: 0.5 s gives 14.9999992, which becomes 15
    // frames where a plain cast would give 14. A wait of 0.01 s gives 0.3 and runs no frame.
    const double frames = std::round(seconds / kFrameSeconds);
    // Keeps the cast to int below in range.
    if (frames > 1e9) throw DriverError("wait: too long");
    Frames(static_cast<int>(frames));
}

engine::GameObject& GameDriver::Find(std::string_view path) const {
    RequireRunning("find");
    engine::GameObject* object = engine::GameObject::Find(path);
    if (!object) throw DriverError("no active object \"" + std::string(path) + "\"");
    return *object;
}

void GameDriver::Tap(std::string_view path) {
    RequireRunning("tap");
    const engine::Transform& t = *Find(path).transform();
    // The point is worked out once, before the press, so the release lands on the same spot even
    // if the press frame moves or removes the object.
    const engine::Vector3 centre = t.TransformPoint(engine::Vector3(t.rect().center()));
    Press(centre.xy());
    if (running()) Release(centre.xy());
}

void GameDriver::Press(engine::Vector2 point) {
    RequireRunning("press");
    // Injected before Step, so that the frame that follows can see it; Release and Move keep the
    // same order.
    engine::Input::InjectPointerDownAt(point);
    Step();
}

void GameDriver::Release(engine::Vector2 point) {
    RequireRunning("release");
    engine::Input::InjectPointerUpAt(point);
    Step();
}

void GameDriver::Move(engine::Vector2 point) {
    RequireRunning("move");
    engine::Input::InjectPointerMoveAt(point);
    Step();
}

void GameDriver::Back() {
    RequireRunning("back");
    // Down and up go into separate frames, so the game gets a frame with the key held.
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Step();
    if (!running()) return;
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    Step();
}

void GameDriver::OpenStory(int row, bool isReadBackStory) {
    RequireRunning("story");
    auto* screen = engine::GameObject::FindObjectOfType<ViewObserver_Story>(true);
    if (!screen) throw DriverError("story: the scene has no story screen");
    try {
        // The callback holds a bare pointer to the screen, so it must not run after the screen is
        // destroyed.
        screen->Play(row, isReadBackStory, [screen] {
            SoundManager::instance().PlaySE(SoundData::SE::BUTTON_CANSEL);
            screen->gameObject()->SetActive(false);
        });
    } catch (const DataError& e) {
        throw DriverError(std::string("story: ") + e.what());
    }
    Step();
}

void GameDriver::ReplayEnding(int id) {
    RequireRunning("replay");
    EndingStoryManager* ending = EndingStoryManager::FindInstance();
    if (!ending) throw DriverError("replay: the scene has no ending");
    if (id != 0 && id != 1) throw DriverError("replay: the endings are 0 (good) and 1 (normal)");
    ending->PlayReplay(id);
    Step();
}

// The clock holds years 1 to 9999; a move beyond them would have to wrap.
void GameDriver::RequireClockMove(const char* step, double seconds) {
    if (!engine::Clock::CanAdvance(seconds)) {
        throw DriverError(std::string(step) +
                          ": the wall clock cannot move that far (it holds the years 1 to 9999)");
    }
}

void GameDriver::Away(double seconds) {
    RequireRunning("away");
    if (!usableSeconds(seconds)) throw DriverError("away: the seconds must be 0 or more");
    // Asked before the pause notification, so a refused move leaves the app as it was instead of
    // paused.
    RequireClockMove("away", seconds);
    engine::Application::NotifyPause(true);
    engine::Clock::Advance(seconds);
    engine::Application::NotifyPause(false);
}

void GameDriver::AdvanceClock(double seconds) {
    // Unlike Away, this takes negative seconds and needs no running app, so the clock can be moved
    // back, or moved between a quit and the next launch.
    if (!std::isfinite(seconds)) throw DriverError("clock: the seconds must be a number");
    RequireClockMove("clock", seconds);
    engine::Clock::Advance(seconds);
}

void GameDriver::Quit() {
    RequireRunning("quit");
    // Sent while the runtime and the store still exist, so the game can save in answer to it.
    engine::Application::NotifyQuit();
    TearDown();
}

void GameDriver::Seed(std::uint32_t seed) {
    engine::Random::InitState(seed);
}

void GameDriver::TearDown() {
    // Makes a second call harmless, as when the destructor runs after Quit.
    if (!runtime_) return;
    // The order matters: the runtime goes while the store is still set, so objects being destroyed
    // can still reach the preferences, and PlayerPrefs lets go of its bare pointer before store_
    // drops the object.
    runtime_.reset();
    // Tweens without a target (delayed calls) hold pointers into the old
    // game; none may run in the next one.
    engine::Tweens::KillAll();
    engine::PlayerPrefs::SetStore(nullptr);
    store_.reset();
}

StateDump::Json GameDriver::Dump() const {
    return StateDump::Build();
}

void GameDriver::AddEngineState(StateDump::Json& dump, bool running) {
    dump["running"] = running;
    // Without an app the section holds only "running": false.
    if (!running) return;
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    dump["scene"] = active ? active->name() : "";
    dump["sceneCount"] = engine::SceneManager::sceneCount();
    auto& scenes = dump["scenes"] = StateDump::Json::array();
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        // Empty slots are skipped, so "scenes" can be shorter than "sceneCount".
        if (engine::Scene* s = engine::SceneManager::GetSceneAt(i)) scenes.push_back(s->name());
    }
    dump["engine"] = {{"frameCount", engine::Time::frameCount()},
                      {"time", engine::Time::time()},
                      {"timeScale", engine::Time::timeScale()},
                      {"clockTicks", engine::Clock::NowTicks()},
                      {"tweens", engine::Tweens::ActiveCount()}};
    // By path, the first of same-named siblings, as finding by path does.
    auto& objects = dump["objects"] = StateDump::Json::object();
    engine::GameObject::ForEachObject(true, [&](engine::GameObject& object) {
        std::string path = object.path();
        if (!objects.contains(path)) {
            // The two flags differ for a child that is switched on under a hidden parent: "active"
            // is true, "activeInHierarchy" false.
            objects[path] = {{"active", object.activeSelf()},
                             {"activeInHierarchy", object.activeInHierarchy()}};
        }
        return true;
    });
}
