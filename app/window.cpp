// The window game: the desktop's frame loop around the same game the
// headless runner plays. Frames run at the rate the game asks for
// (Time.targetFrameRate, 60 when it asks for none), with vertical sync as
// it asks; while the app is in the background no frames run.
//
// MISESAKI_FIRST_FRAME_EXIT=1 quits right after the first frame is shown,
// saying when on stdout, for measuring the start-up time
// (bench/startup_bench.sh).

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>

#include "app/GameDriver.h"
#include "app/Options.h"
#include "core/AnalyticsLog.h"
#include "core/DataCheck.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/AudioMixer.h"
#include "engine/Debug.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/RendererHooks.h"
#include "engine/Runtime.h"
#include "engine/SqliteStore.h"
#include "engine/Time.h"
#include "engine/Window.h"
#include "services/DesktopNotificationCenter.h"
#include "services/PostSNS.h"
#include "services/ServiceRecord.h"

namespace {

constexpr int kDefaultFrameRate = 60;
constexpr double kLongestFrame = 1.0 / 3.0;  // a stall is not a leap in game time
constexpr int kBackgroundWaitMs = 100;

// Measures frames and waits out the rest of each one.
class FramePacer {
  public:
    FramePacer() : last_(SDL_GetPerformanceCounter()) {}

    // Seconds since the previous frame began; starts the new one.
    float NextFrame() {
        Uint64 now = SDL_GetPerformanceCounter();
        double seconds = static_cast<double>(now - last_) / SDL_GetPerformanceFrequency();
        last_ = now;
        return static_cast<float>(std::min(seconds, kLongestFrame));
    }

    // Sleeps until the frame has lasted 1/rate seconds. With vertical sync
    // and no rate asked for, presenting paces the loop already.
    void WaitForFrameEnd(int rate, bool vsync) const {
        if (rate <= 0 && vsync) return;
        if (rate <= 0) rate = kDefaultFrameRate;
        double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last_) /
                         SDL_GetPerformanceFrequency();
        int remainingMs = static_cast<int>((1.0 / rate - elapsed) * 1000.0);
        if (remainingMs > 0) SDL_Delay(static_cast<Uint32>(remainingMs));
    }

    // After the background, the time away is not one long frame.
    void Restart() { last_ = SDL_GetPerformanceCounter(); }

  private:
    Uint64 last_;
};

void installSound() {
    if (auto mixer = engine::AudioMixer::Open(engine::Paths::assets() / "sounds"))
        engine::Audio::Install(std::move(mixer));
}

bool quitsAfterFirstFrame() {
    const char* flag = std::getenv("MISESAKI_FIRST_FRAME_EXIT");
    return flag && std::string(flag) == "1";
}

// When the first frame is shown: the wall clock (to set against the
// process's start) and the processor time spent so far.
void reportFirstFrame() {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const auto wall = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    std::cout << "first frame: " << wall.count() << " ns, cpu "
              << (cpu.tv_sec * 1000 + cpu.tv_nsec / 1000000) << " ms" << std::endl;
}

// Runs frames until the window is closed or the game quits; the app is then
// quit as the platform quits it (the game saves).
void play(engine::Window& window, GameDriver& driver) {
    FramePacer pacer;
    const bool firstFrameOnly = quitsAfterFirstFrame();
    while (driver.running()) {
        if (!(window.inBackground() ? window.WaitEvents(kBackgroundWaitMs) : window.PumpEvents()))
            break;
        if (window.inBackground()) {
            // Reminders come due while the game waits in the background.
            DesktopNotificationCenter::Shared().ShowDue();
            pacer.Restart();
            continue;
        }
        engine::Runtime::current().Step(pacer.NextFrame());
        if (engine::Application::quitRequested()) {
            engine::Application::ClearQuitRequest();
            break;
        }
        window.SetVSync(engine::Time::vSyncCount() > 0);
        window.DrawAndPresent();
        if (firstFrameOnly) {
            reportFirstFrame();
            break;
        }
        pacer.WaitForFrameEnd(engine::Time::targetFrameRate(), engine::Time::vSyncCount() > 0);
    }
    if (driver.running()) driver.Quit();
}

}  // namespace

int RunWindow(const Options& options) {
    engine::Debug::SetDebugBuild(options.dev);
    if (options.seed) engine::Random::InitState(*options.seed);

    std::string error;
    engine::Window::Settings settings;
    settings.title = "みせさきの夏";
    settings.scale = options.scale.value_or(0.0f);
    settings.vsync = engine::Time::vSyncCount() > 0;
    std::unique_ptr<engine::Window> window = engine::Window::Open(settings, error);
    if (!window) {
        std::cerr << "misesaki: no display to open the window on (" << error
                  << "); use --headless to play without a window\n";
        return 2;
    }
    engine::RendererHooks::Install();
    installSound();

    const std::filesystem::path save = options.save.value_or(engine::SqliteStore::DefaultPath());
    GameDriver driver([save] { return std::shared_ptr(engine::SqliteStore::Open(save)); });
    // Analytics events land beside the save.
    AnalyticsService::Install(std::make_shared<AnalyticsLog>(
        std::filesystem::absolute(save).parent_path() / AnalyticsLog::kFileName));
    // The services' records too; reminders and shares reach the desktop.
    ServiceRecord::SetFolder(std::filesystem::absolute(save).parent_path());
    DesktopNotificationCenter::Shared().SetDesktopDisplay(true);
    Vamel::PostSNS::SetDesktopHandOver(true);
    // After the driver registered the component types the scene check needs.
    if (options.dev) DataCheck::RunAndLog();
    if (options.scenes) driver.SetSceneFolder(*options.scenes);
    int code = 0;
    try {
        // A player starts at the title; a first start runs the tour.
        driver.SetFirstStartTour(true);
        driver.Launch(GameDriver::kTitleScene);
        play(*window, driver);
    } catch (const DriverError& e) {
        std::cerr << "misesaki: " << e.what() << '\n';
        code = 1;
    }
    engine::Audio::Install(nullptr);
    return code;
}
