/*
 * Turns the steps of a GameDriver into test steps: each goes through Try, which makes a
 * DriverError a test failure and a false return. The TestWorld member owns the store and lends it
 * to the driver at each launch, so progress outlasts Quit and Relaunch can pick it up. Launch has
 * to come before the steps that need a running game. Time passes in frames of a thirtieth of a
 * second, while the wall clock is set apart from them.
 */
#include "GameHarness.h"

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "ui/OdekakeResultManager.h"
#include "visitors/StoryManager.h"

namespace {

// Runs a driver step; a step that cannot be taken fails the test.
template <class Step>
bool Try(const char* what, Step step) {
    // Only DriverError is turned into a failure here; other exceptions travel on to the test
    // framework. ADD_FAILURE does not end the test, so the caller decides by wrapping the step in
    // ASSERT_TRUE or not.
    try {
        step();
        return true;
    } catch (const DriverError& e) {
        ADD_FAILURE() << what << ": " << e.what();
        return false;
    }
}

}  // namespace

// The lambda holds its own share of the store and returns the same one at each launch. world_ is
// declared before driver_, so it exists when sharedStore() is read here. Its set-up also returns
// the clock to real time, which is why SetClock comes afterwards.
GameHarness::GameHarness(std::filesystem::path scenes)
    : driver_([store = world_.sharedStore()] { return store; }) {
    if (!scenes.empty()) driver_.SetSceneFolder(std::move(scenes));
    SetClock(DefaultStart());
}

GameHarness::~GameHarness() = default;

engine::LocalDateTime GameHarness::DefaultStart() {
    engine::LocalDateTime when;
    when.year = 2026;
    when.month = 8;
    when.day = 1;
    when.hour = 10;
    return when;
}

bool GameHarness::Launch(const std::string& scene) {
    // Remembered before the attempt, so Relaunch uses this scene even if the launch fails.
    lastScene_ = scene;
    return Try("Launch", [&] { driver_.Launch(scene); });
}

bool GameHarness::Quit() {
    return Try("Quit", [&] { driver_.Quit(); });
}

bool GameHarness::Relaunch() {
    // A quit that fails skips the launch.
    return Quit() && Launch(lastScene_);
}

bool GameHarness::StartFromTitle() {
    return Try("StartFromTitle", [&] { driver_.StartFromTitle(); });
}

bool GameHarness::Frames(int count) {
    return Try("Frames", [&] { driver_.Frames(count); });
}

bool GameHarness::Wait(double seconds) {
    return Try("Wait", [&] { driver_.Wait(seconds); });
}

// done() is asked before the first frame, so a condition that already holds returns 0. With a
// limit of 0.5 at most 15 frames run; a condition met after 9 returns 0.3. Reaching the limit is
// not a failure, so a test that needs the condition has to check it afterwards.
double GameHarness::WaitUntil(const std::function<bool()>& done, double limit) {
    int frames = 0;
    while (!done() && frames < limit * 30.0) {
        Frames(1);
        ++frames;
    }
    return frames / 30.0;
}

bool GameHarness::Tap(std::string_view path) {
    return Try("Tap", [&] { driver_.Tap(path); });
}

// Having no window to tap returns false without failing the test, so a caller can loop until
// nothing is left. A tap the driver refuses does fail it.
bool GameHarness::TapResultWindow(double settle) {
    const auto* results = engine::GameObject::FindObjectOfType<OdekakeResultManager>(true);
    if (!results) return false;
    const std::string window = results->ShownWindow();
    bool tapped = true;
    if (window == "story") {
        // The cap of 300 ends a conversation that never finishes. After a failed tap the && skips
        // the further ones, so the failure is reported once.
        for (int taps = 0; StoryManager::instance().IsRunning() && taps < 300; ++taps) {
            tapped = tapped && Tap("Canvas-story/DocumentRoot/MessageBox");
        }
        tapped = tapped && Tap("Canvas-story/DocumentRoot/BUTTON_close");
    } else if (window == "memory") {
        tapped = Tap("Canvas-Memory/DocumentRoot/BUTTON_close");
    } else if (window == "itemPopup") {
        tapped = Tap("Canvas-ItemPopup/DocumentRoot/BUTTON_close");
    } else if (window == "placeCard") {
        tapped = Tap("Canvas-informationMemory/DocumentRoot/Card");
    } else if (window == "collection") {
        tapped = Tap("Canvas-SlideCollection/DocumentRoot/Entry");
    } else if (window == "reward") {
        tapped = Tap("Canvas-Reward/DocumentRoot/Panel");
    } else if (window == "putBack") {
        tapped = Tap("Canvas-PutBackItem/DocumentRoot/Board");
    } else {
        return false;
    }
    // The wait runs only after a successful tap; a settle of zero or less leaves it out.
    return tapped && (settle <= 0.0 || Wait(settle));
}

bool GameHarness::Press(engine::Vector2 point) {
    return Try("Press", [&] { driver_.Press(point); });
}

bool GameHarness::Release(engine::Vector2 point) {
    return Try("Release", [&] { driver_.Release(point); });
}

bool GameHarness::Move(engine::Vector2 point) {
    return Try("Move", [&] { driver_.Move(point); });
}

bool GameHarness::Back() {
    return Try("Back", [&] { driver_.Back(); });
}

bool GameHarness::Away(double seconds) {
    return Try("Away", [&] { driver_.Away(seconds); });
}

void GameHarness::AdvanceClock(double seconds) {
    Try("AdvanceClock", [&] { driver_.AdvanceClock(seconds); });
}

void GameHarness::SetClock(const engine::LocalDateTime& when) {
    // Goes straight to the engine's clock and not through the driver, so it also works before the
    // launch.
    engine::Clock::SetDateTime(when);
}

void GameHarness::Seed(std::uint32_t seed) {
    driver_.Seed(seed);
}

void GameHarness::SetDevelopmentBuild(bool on) {
    // The flag is process-wide; TestWorld's reset switches it off again when the harness goes.
    engine::Debug::SetDebugBuild(on);
}

engine::StateDump::Json GameHarness::Value(const std::string& pointer) const {
    // The dump is made anew for each call, so the value is that of the moment. A malformed pointer
    // throws inside the try too and ends as the same failure as an absent one.
    const engine::StateDump::Json dump = Dump();
    try {
        return dump.at(engine::StateDump::Json::json_pointer(pointer));
    } catch (const engine::StateDump::Json::exception& e) {
        ADD_FAILURE() << "Value(" << pointer << "): " << e.what();
        return nullptr;
    }
}

engine::GameObject* GameHarness::Find(std::string_view path) const {
    // Stays null when the driver throws, which is what the caller then gets.
    engine::GameObject* found = nullptr;
    Try("Find", [&] { found = &driver_.Find(path); });
    return found;
}
