#pragma once
// Pictures of the screen. The game asks for one with RequestAtEndOfFrame;
// the back end that drew the frame serves every waiting request once the
// frame is complete, with the whole screen as 24-bit RGB. PNG encoding and
// writing for those pictures (and for screenshots) live here too.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/PictureSurface.h"

namespace engine {

class Capture {
  public:
    using Callback = std::function<void(SDL_Surface* rgb)>;

    static void RequestAtEndOfFrame(Callback callback);
    static bool HasRequests();
    // Called by a back end after drawing a frame into `drawn`: each waiting
    // request gets the picture (valid during the call only). Requests made
    // by those callbacks wait for the next frame.
    static void Serve(SDL_Renderer* drawn);
    // Drops waiting requests (the runtime is going away).
    static void Cancel();

    // The renderer's whole output as 24-bit RGB; null (logged) on failure.
    static PictureSurface ReadRgb(SDL_Renderer* renderer);
    // PNG bytes of a picture; empty (logged) on failure.
    static std::vector<unsigned char> EncodePng(SDL_Surface* picture);
    // Writes the bytes to a file, replacing it; false with the reason in error.
    static bool WriteFile(const std::filesystem::path& path,
                          const std::vector<unsigned char>& bytes, std::string& error);
};

}  // namespace engine
