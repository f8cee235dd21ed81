#pragma once
// An owned SDL surface, and the one pixel layout our drawing code works in:
// 32-bit ARGB with straight (not premultiplied) alpha.

#include <SDL.h>

#include <memory>

namespace engine {

struct PictureSurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using PictureSurface = std::unique_ptr<SDL_Surface, PictureSurfaceFree>;

// A cleared (fully transparent) surface; null if the size is not positive or
// memory runs out.
inline PictureSurface MakePictureSurface(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    return PictureSurface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// The same picture in our layout (a copy), or null if it cannot be converted.
inline PictureSurface ToPictureSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    return PictureSurface(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace engine
