#pragma once
// Drawing without a display: SDL's software renderer over a picture of the
// screen's size. The headless mode draws screenshots and serves captures
// with it.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "engine/PictureSurface.h"

namespace engine {

class Renderer;

class RendererOffscreen {
  public:
    // A drawing target of width x height pixels; check ok() before use.
    RendererOffscreen(int width, int height);
    ~RendererOffscreen();
    RendererOffscreen(const RendererOffscreen&) = delete;
    RendererOffscreen& operator=(const RendererOffscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // Draws the loaded scenes as they are now (what changed since the last call).
    void DrawScenes();
    SDL_Renderer* sdl() const { return sdl_; }
    Renderer& renderer() { return *renderer_; }
    SDL_Surface* picture() const { return surface_.get(); }

    // Draws the current frame at the screen's size and writes it as PNG;
    // false with the reason in error.
    static bool Screenshot(const std::filesystem::path& file, std::string& error);
    // Serves waiting capture requests with a drawing of the current frame;
    // the headless frame loop calls it after every frame.
    static void ServeCaptures();

  private:
    PictureSurface surface_;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    DrawList list_;
};

}  // namespace engine
