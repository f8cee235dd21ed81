// The headless runner: the game without a window, played by a script.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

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
#include "services/ScreenShot.h"
#include "services/ServiceRecord.h"

namespace {

// A script run without --save plays on a save of its own, in a fresh
// folder that goes when the run ends: the player's real save, and the day
// it is on, are only ever touched by the window or by an explicit --save.
class TemporarySave {
  public:
    TemporarySave() {
        std::string pattern = (std::filesystem::temp_directory_path() / "misesaki-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a folder for a temporary save in " +
                                     std::filesystem::temp_directory_path().string());
        }
        folder_ = pattern;
    }
    ~TemporarySave() {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    TemporarySave(const TemporarySave&) = delete;
    TemporarySave& operator=(const TemporarySave&) = delete;

    std::filesystem::path file() const { return folder_ / "save.db"; }

  private:
    std::filesystem::path folder_;
};

}  // namespace

int RunHeadless(const Options& options) {
    engine::Debug::SetDebugBuild(options.dev);
    // The wall clock starts now and moves with the frames, `away` and `clock`.
    engine::Clock::SetTicks(engine::Clock::NowTicks());
    if (options.seed) engine::Random::InitState(*options.seed);
    // Links the game opens are written to the log, never opened.
    engine::Application::SetUrlOpener([](const std::string& url) {
        engine::Debug::Log("OpenURL: " + url);
        return true;
    });

    std::optional<TemporarySave> temporary;
    if (!options.save) {
        try {
            temporary.emplace();
        } catch (const std::exception& e) {
            std::cerr << "misesaki: " << e.what() << " (give one with --save PATH)\n";
            return ScriptRunner::kScriptError;
        }
    }
    const std::filesystem::path save = options.save ? *options.save : temporary->file();
    // A save that cannot be written is said plainly, once at each start.
    GameDriver driver([save] {
        std::shared_ptr<engine::KeyValueStore> store = engine::SqliteStore::Open(save);
        const auto problem = store->writeProblem();
        if (problem.kind != engine::KeyValueStore::WriteProblem::Kind::None) {
            std::cerr << "misesaki: progress will not be kept: " << problem.detail << std::endl;
        }
        return store;
    });
    // Analytics events land beside the save.
    AnalyticsService::Install(std::make_shared<AnalyticsLog>(
        std::filesystem::absolute(save).parent_path() / AnalyticsLog::kFileName));
    // So do the services' records and the shared pictures: a headless run
    // never writes into the player's own folders.
    ServiceRecord::SetFolder(std::filesystem::absolute(save).parent_path());
    Vamel::ScreenShot::SetFolder(std::filesystem::absolute(save).parent_path() / "pictures");
    if (options.scenes) driver.SetSceneFolder(*options.scenes);
    // After the driver registered the component types the scene check needs.
    if (options.dev) DataCheck::RunAndLog();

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
