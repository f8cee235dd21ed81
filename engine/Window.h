#pragma once
// The desktop window: an SDL window sized to the design canvas, its
// renderer, and the platform's events turned into the engine's: the mouse is
// the first touch, Escape the back key, losing focus or minimising sends the
// app to the background and coming back returns it. Closing the window is
// reported to the frame loop, which quits the app.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "engine/Renderer.h"

namespace engine {

class Window {
  public:
    struct Settings {
        std::string title = "misesaki";
        float scale = 0.0f;  // window pixels per design unit; 0 = fit the screen
        bool vsync = false;
    };

    // Null, with the reason in error, when there is no display.
    static std::unique_ptr<Window> Open(const Settings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window size for a scale; scale 0 fits 640 x 1136 into the usable
    // area of a display of the given size (leaving room for the desktop),
    // and a larger scale than that fits is brought down to it.
    static SDL_Point SizeFor(float scale, SDL_Rect usable);

    // Handles the waiting platform events. False once the window was closed.
    bool PumpEvents();
    // The same after waiting up to the given time for the first event (the
    // loop idles so while the app is in the background).
    bool WaitEvents(int milliseconds);
    // Draws the loaded scenes, serves capture requests and shows the frame.
    void DrawAndPresent();
    void SetVSync(bool on);

    bool inBackground() const { return background_; }
    SDL_Renderer* sdl() const { return renderer_; }
    Renderer& renderer() { return *drawing_; }

  private:
    Window(SDL_Window* window, SDL_Renderer* renderer, bool vsync);
    bool handle(const SDL_Event& event);
    void setBackground(bool background);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Renderer> drawing_;
    DrawList list_;
    bool vsync_;
    bool background_ = false;
};

}  // namespace engine
