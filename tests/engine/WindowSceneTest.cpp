#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "engine/Application.h"
#include "engine/Capture.h"
#include "engine/Input.h"
#include "engine/Window.h"

namespace engine {
namespace {

using namespace render_test;

// A display for the window tests: the desktop's if there is one, else an
// Xvfb started here (and stopped when the tests end), else none.
class Display {
  public:
    static bool Ensure() {
        static Display display;
        return display.available_;
    }
    ~Display() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

  private:
    Display() {
        if (const char* existing = std::getenv("DISPLAY"); existing && *existing) {
            available_ = true;
            return;
        }
        for (const char* folder : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
            if (access(folder, X_OK) == 0) start(folder);
    }

    // Xvfb picks a free display itself and writes its number to the pipe,
    // so tests running side by side never share one.
    void start(const char* xvfb) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives the tests
            close(pipeFds[0]);
            std::string fd = std::to_string(pipeFds[1]);
            execl(xvfb, xvfb, "-displayfd", fd.c_str(), "-screen", "0", "800x1200x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        std::string number;
        char c;
        while (server_ > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
        close(pipeFds[0]);
        if (number.empty()) return;  // it could not start
        setenv("DISPLAY", (":" + number).c_str(), 1);
        available_ = true;
    }

    pid_t server_ = -1;
    bool available_ = false;
};

class WindowSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!Display::Ensure()) GTEST_SKIP() << "no display and no Xvfb";
        unsetenv("SDL_VIDEODRIVER");
        std::string error;
        window = Window::Open({"misesaki test", 0.5f, false}, error);
        if (!window) GTEST_SKIP() << "no window: " << error;
        scene = std::make_unique<TestScene>();
        ASSERT_TRUE(scene->loaded());
        // What the new window hears from the server first (the pointer
        // entering, focus) is not the test's.
        for (int i = 0; i < 5; ++i) {
            window->PumpEvents();
            SDL_Delay(20);
        }
        listener = Application::AddListener([this](Application::Event e) { events.push_back(e); });
    }
    void TearDown() override {
        Application::RemoveListener(listener);
        scene.reset();
        window.reset();
    }

    // Lets the platform deliver what was pushed, then runs one frame.
    bool frame() {
        bool open = window->PumpEvents();
        scene->runtime().Step(1.0f / 30.0f);
        return open;
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static SDL_Event windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<TestScene> scene;
    std::vector<Application::Event> events;
    int listener = 0;
};

TEST_F(WindowSceneTest, ShowsTheSceneAsOffscreenDrawingDoes) {
    PictureSurface shown;
    Capture::RequestAtEndOfFrame([&](SDL_Surface* rgb) { shown = ToPictureSurface(rgb); });
    frame();
    window->DrawAndPresent();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->w, kWidth);
    EXPECT_EQ(shown->h, kHeight);
    auto out = std::filesystem::path(MISESAKI_BINARY_DIR) / "render_window.png";
    IMG_SavePNG(shown.get(), out.c_str());
    PictureSurface reference(IMG_Load(referenceFile().c_str()));
    ASSERT_TRUE(reference);
    // The window's renderer may filter edges its own way; the picture is the same.
    EXPECT_LE(differingShare(shown.get(), reference.get(), 40), 0.03) << "see " << out;
}

TEST_F(WindowSceneTest, TheMouseIsTheFirstTouchWithYUp) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 40;
    press.button.y = 100;
    push(press);
    frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(40.0f, kHeight - 100.0f));
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    push(release);
    frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(WindowSceneTest, EscapeIsTheBackKey) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    key.type = SDL_KEYUP;
    push(key);
    frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(WindowSceneTest, LosingFocusOrMinimisingGoesToTheBackgroundOnce) {
    using E = Application::Event;
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    frame();
    EXPECT_TRUE(window->inBackground());
    EXPECT_TRUE(Application::isPaused());
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    frame();
    EXPECT_FALSE(window->inBackground());
    EXPECT_FALSE(Application::isPaused());
    EXPECT_EQ(events, (std::vector<E>{E::FocusLost, E::Pause, E::FocusGained, E::Resume}));
}

TEST_F(WindowSceneTest, ClosingTheWindowIsReportedToTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(window->PumpEvents());
    // The loop quits the app; the window only tells.
    EXPECT_TRUE(events.empty());
}

struct SizeCase {
    const char* name;
    float scale;
    SDL_Rect usable;
    SDL_Point expected;
};

class WindowSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizeTest, FitsTheDesignCanvas) {
    SDL_Point got = Window::SizeFor(GetParam().scale, GetParam().usable);
    EXPECT_EQ(got.x, GetParam().expected.x);
    EXPECT_EQ(got.y, GetParam().expected.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowSizeTest,
                         ::testing::Values(
                             // The height limits on a landscape desktop: 92 % of 1050.
                             SizeCase{"FullHd", 0.0f, {0, 0, 1920, 1050}, {544, 966}},
                             // A narrow portrait screen is limited by its width.
                             SizeCase{"Narrow", 0.0f, {0, 0, 400, 1400}, {368, 653}},
                             SizeCase{"GivenScale", 0.75f, {0, 0, 1920, 1050}, {480, 852}},
                             // A scale too large for the screen shrinks to fit, portrait kept.
                             SizeCase{"GivenScaleTooTall", 1.0f, {0, 0, 1280, 1024}, {531, 942}},
                             SizeCase{"GivenScaleTooWide", 2.0f, {0, 0, 600, 4000}, {552, 980}},
                             SizeCase{"GivenScaleNoDisplayBounds", 1.0f, {0, 0, 0, 0}, {640, 1136}},
                             SizeCase{"NoDisplayBoundsUsesHalf", 0.0f, {0, 0, 0, 0}, {320, 568}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
