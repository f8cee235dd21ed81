/*
 * Draws the scenes into a picture in memory through SDL's software renderer, for screenshots and
 * capture requests. Both static calls build a temporary target at the screen's size, stop if ok()
 * is false, draw once and hand the SDL renderer to Capture.
 */
#include "engine/RendererOffscreen.h"

#include "engine/Capture.h"
#include "engine/Debug.h"
#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"

namespace engine {

RendererOffscreen::RendererOffscreen(int width, int height)
    : surface_(MakePictureSurface(width, height)) {
    if (!surface_) {
        Debug::LogError("Offscreen drawing: no picture of " + std::to_string(width) + " x " +
                        std::to_string(height));
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_.get());
    if (!sdl_) {
        Debug::LogError(std::string("Offscreen drawing: ") + SDL_GetError());
        return;
    }
    // Set last, so ok() is true only when the surface and the SDL renderer both exist.
    renderer_ = std::make_unique<Renderer>(sdl_);
}

RendererOffscreen::~RendererOffscreen() {
    // The Renderer goes before the SDL renderer it was given; surface_, which that one draws into,
    // is freed only after this body.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
}

void RendererOffscreen::DrawScenes() {
    list_.Build();
    if (renderer_->DrawChanges(list_)) SDL_RenderPresent(sdl_);
}

bool RendererOffscreen::Screenshot(const std::filesystem::path& file, std::string& error) {
    RendererOffscreen offscreen(Screen::width(), Screen::height());
    if (!offscreen.ok()) {
        error = "offscreen drawing is not available";
        return false;
    }
    offscreen.DrawScenes();
    PictureSurface rgb = Capture::ReadRgb(offscreen.sdl());
    std::vector<unsigned char> png = Capture::EncodePng(rgb.get());
    if (png.empty()) {
        error = "cannot encode the screenshot";
        return false;
    }
    return Capture::WriteFile(file, png, error);
}

void RendererOffscreen::ServeCaptures() {
    // Checked first because this runs after every frame and a target costs a whole picture.
    if (!Capture::HasRequests()) return;
    RendererOffscreen offscreen(Screen::width(), Screen::height());
    if (!offscreen.ok()) return;
    offscreen.DrawScenes();
    Capture::Serve(offscreen.sdl());
}

}  // namespace engine
