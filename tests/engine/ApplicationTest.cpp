// App notifications reach components and listeners; links are handed over
// only when they are plain web addresses; the data folders can be moved.

#include <cstdlib>

#include "engine/Application.h"
#include "engine/Cloneable.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::Application;

// Appends each notification to a log shared with the listener, so their order can be compared as
// one text. The pointer is used unchecked and has to be set before the first notification.
struct AppWatcher : engine::Cloneable<AppWatcher> {
    std::string* log = nullptr;
    void OnApplicationPause(bool paused) override { *log += paused ? "pause " : "resume "; }
    void OnApplicationFocus(bool focused) override { *log += focused ? "focus " : "blur "; }
    void OnApplicationQuit() override { *log += "quit "; }
};

class ApplicationTest : public enginetest::EngineFixture {
  protected:
    ~ApplicationTest() override {
        // The runtime goes first, while the test's settings still apply. The opener refers to
        // local variables of the test that set it and must not outlive it; the empty folders bring
        // the defaults back.
        runtime.reset();
        Application::SetUrlOpener(nullptr);
        engine::Paths::SetData({});
        engine::Paths::SetAssets({});
    }
};

TEST_F(ApplicationTest, PlatformEventsReachAwakeComponentsThenListeners) {
    std::string log;
    engine::GameObject::Create("GameManager")->AddComponent<AppWatcher>()->log = &log;
    auto* asleep = engine::GameObject::Create("Hidden");
    // Deactivated before the component is added, so this watcher never wakes. If it were notified,
    // the log would hold words twice.
    asleep->SetActive(false);
    asleep->AddComponent<AppWatcher>()->log = &log;
    int id = Application::AddListener([&](Application::Event e) {
        // Only quit is told apart, so pause, resume and blur all appear as [event].
        log += e == Application::Event::Quit ? "[quit] " : "[event] ";
    });

    Application::NotifyPause(true);
    EXPECT_TRUE(Application::isPaused());
    Application::NotifyPause(false);
    Application::NotifyFocus(false);
    EXPECT_FALSE(Application::isFocused());
    Application::NotifyQuit();
    Application::RemoveListener(id);
    // The listener has been removed, so the log ends with the component's entry alone.
    Application::NotifyPause(true);
    EXPECT_EQ(log, "pause [event] resume [event] blur [event] quit [quit] pause ");

    // NotifyQuit only tells the others that the app is ending; the request flag is set by Quit.
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(ApplicationTest, OnlyPlainWebLinksAreHandedToTheOpener) {
    std::vector<std::string> opened;
    // Stands in for the system's browser: it records the link and reports success. OpenURL must
    // return false for a refused link without calling it.
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool handed;
    };
    // Refused are a local file, a script, a text that looks like a command option, a web address
    // with a line break in it, and an empty text.
    const Case cases[] = {
        {"https://example.com/app?id=1&x=2", true},
        {"http://example.com/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.com/\nrm -rf", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the count below speaks for this link alone.
        opened.clear();
        EXPECT_EQ(Application::OpenURL(c.url), c.handed) << c.url;
        EXPECT_EQ(opened.size(), c.handed ? 1u : 0u) << c.url;
    }
    EXPECT_TRUE(ErrorMentions("refused a link"));
}

TEST_F(ApplicationTest, FoldersComeFromSettersThenTheEnvironmentThenDefaults) {
    ::setenv("MISESAKI_DATA", "/tmp/env-data", 1);
    ::setenv("MISESAKI_ASSETS", "/tmp/env-assets", 1);
    // No setter has been called yet, so the environment decides.
    EXPECT_EQ(engine::Paths::data(), "/tmp/env-data");
    EXPECT_EQ(engine::Paths::assets(), "/tmp/env-assets");
    engine::Paths::SetData("/tmp/set-data");
    EXPECT_EQ(engine::Paths::data(), "/tmp/set-data");
    ::unsetenv("MISESAKI_DATA");
    ::unsetenv("MISESAKI_ASSETS");
    // An empty path withdraws the value set above. The variables are already gone by then, so the
    // default is what remains.
    engine::Paths::SetData({});
    EXPECT_EQ(engine::Paths::data(), std::filesystem::path(MISESAKI_SOURCE_DIR) / "data");
    EXPECT_EQ(engine::Paths::assets().filename(), "assets");

    std::filesystem::path cache = std::filesystem::temp_directory_path() / "engine_cache_test";
    // Neither the folder nor its parent exists after this, so the check below shows that the
    // application creates the whole path.
    std::filesystem::remove_all(cache);
    Application::SetTemporaryCachePath(cache / "misesaki");
    EXPECT_TRUE(std::filesystem::is_directory(Application::temporaryCachePath()));
    // The setting is withdrawn before the folder is deleted, so it does not point to a missing
    // place.
    Application::SetTemporaryCachePath({});
    std::filesystem::remove_all(cache);
}

}  // namespace
