#include "engine/Window.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Capture.h"
#include "engine/Input.h"
#include "engine/Screen.h"

namespace engine {
namespace {

// Room left for panels and title bars when the window fits the display.
constexpr float kUsableShare = 0.92f;

Vector2 pointerAt(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
}

// SDL falls back to a video driver without a screen when there is no
// display; a window there would be invisible, unless it was asked for.
bool drawsToAScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    std::string name = driver;
    if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

// Without a GPU (no /dev/dri) GL would draw on the CPU anyway: SDL's own
// software renderer draws as fast and starts in a fraction of the time.
// SDL_RENDER_DRIVER still chooses when it is set.
void preferSoftwareWithoutGpu() {
    std::error_code error;
    if (SDL_getenv("SDL_RENDER_DRIVER") || std::filesystem::exists("/dev/dri", error)) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// The game reads no typed text, so X's compose table (thousands of lines
// of the locale's Compose file, read when SDL opens the input method) is
// left empty, unless the player chose one.
void skipComposeTable() {
    if (!SDL_getenv("XCOMPOSEFILE")) SDL_setenv("XCOMPOSEFILE", "/dev/null", 0);
}

}  // namespace

SDL_Point Window::SizeFor(float scale, SDL_Rect usable) {
    const float fits = std::min(usable.w * kUsableShare / Camera::kDesignWidth,
                                usable.h * kUsableShare / Camera::kDesignHeight);
    if (scale <= 0.0f) {
        scale = fits > 0.0f ? fits : 0.5f;
    } else if (fits > 0.0f) {
        // A scale asked for never pushes the window off the screen.
        scale = std::min(scale, fits);
    }
    return {std::max(1, static_cast<int>(std::lround(Camera::kDesignWidth * scale))),
            std::max(1, static_cast<int>(std::lround(Camera::kDesignHeight * scale)))};
}

std::unique_ptr<Window> Window::Open(const Settings& settings, std::string& error) {
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "DISPLAY and WAYLAND_DISPLAY are not set";
        return nullptr;
    }
    skipComposeTable();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (!drawsToAScreen()) {
        error = std::string("no screen behind the video driver \"") + SDL_GetCurrentVideoDriver() +
                "\"";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    SDL_Point size = SizeFor(settings.scale, usable);
    preferSoftwareWithoutGpu();
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_SHOWN);
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(window, renderer, settings.vsync));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
    : window_(window),
      renderer_(renderer),
      drawing_(std::make_unique<Renderer>(renderer)),
      vsync_(vsync) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    Screen::SetSize(width, height);
}

Window::~Window() {
    drawing_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetVSync(bool on) {
    if (on == vsync_) return;
    vsync_ = on;
    SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

void Window::setBackground(bool background) {
    if (background == background_) return;
    background_ = background;
    Application::NotifyFocus(!background);
    Application::NotifyPause(background);
}

bool Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::InjectPointerDown(pointerAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::InjectPointerUp(pointerAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            Input::InjectPointerMove(pointerAt(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
                Input::InjectKeyDown(KeyCode::Escape);
            if (event.key.keysym.sym == SDLK_F1 && !event.key.repeat)
                Input::InjectKeyDown(KeyCode::F1);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) Input::InjectKeyUp(KeyCode::Escape);
            if (event.key.keysym.sym == SDLK_F1) Input::InjectKeyUp(KeyCode::F1);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    setBackground(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    setBackground(false);
                    drawing_->Invalidate();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    drawing_->Invalidate();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return true;
}

bool Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!handle(event)) return false;
    return true;
}

bool Window::WaitEvents(int milliseconds) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, milliseconds) && !handle(event)) return false;
    return PumpEvents();
}

// A frame that looks as the last one is neither drawn nor shown again; the
// window keeps showing it.
void Window::DrawAndPresent() {
    list_.Build();
    if (Capture::HasRequests()) {
        drawing_->Draw(list_);
        Capture::Serve(renderer_);
    } else if (!drawing_->DrawChanges(list_)) {
        return;
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
