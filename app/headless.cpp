// The headless runner: the game without a window, played by a script.

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/GameDriver.h"
#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "core/AnalyticsLog.h"
#include "core/DataCheck.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/RendererOffscreen.h"
#include "engine/SqliteStore.h"

int RunHeadless(const Options& options) {
    engine::Debug::SetDebugBuild(options.dev);
    if (options.dev) DataCheck::RunAndLog();
    // The wall clock starts now and moves with the frames, `away` and `clock`.
    engine::Clock::SetTicks(engine::Clock::NowTicks());
    if (options.seed) engine::Random::InitState(*options.seed);
    // Links the game opens are written to the log, never opened.
    engine::Application::SetUrlOpener([](const std::string& url) {
        engine::Debug::Log("OpenURL: " + url);
        return true;
    });

    const std::filesystem::path save = options.save.value_or(engine::SqliteStore::DefaultPath());
    GameDriver driver([save] { return std::shared_ptr(engine::SqliteStore::Open(save)); });
    // Analytics events land beside the save.
    AnalyticsService::Install(std::make_shared<AnalyticsLog>(
        std::filesystem::absolute(save).parent_path() / AnalyticsLog::kFileName));
    if (options.scenes) driver.SetSceneFolder(*options.scenes);

    // Screenshots are drawn offscreen.
    ScriptRunner runner(driver, std::cout, std::cerr);
    runner.SetScreenshot([](const std::filesystem::path& file) {
        std::string error;
        if (!engine::RendererOffscreen::Screenshot(file, error))
            throw std::runtime_error("screenshot: " + error);
    });
    if (*options.script == "-") return runner.Run(std::cin);
    std::ifstream file(*options.script);
    if (!file) {
        std::cerr << "misesaki: cannot read the script " << *options.script << '\n';
        return ScriptRunner::kScriptError;
    }
    return runner.Run(file);
}
