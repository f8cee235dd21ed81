/*
 * Queues requests for a picture of the screen, serves them all from one read of the renderer, and
 * turns pictures into PNG bytes and files. Requests wait in one static list, which Serve empties
 * before it runs a callback. Encoding goes through an SDL stream whose write function appends to a
 * vector, so the PNG is built in memory.
 */
#include "engine/Capture.h"

#include <SDL_image.h>

#include <fstream>
#include <utility>

#include "engine/Debug.h"

namespace engine {
namespace {

std::vector<Capture::Callback>& requests() {
    static std::vector<Capture::Callback> waiting;
    return waiting;
}

// An SDL stream that appends what is written to a byte vector.
size_t appendToVector(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(stream->hidden.unknown.data1);
    const auto* from = static_cast<const unsigned char*>(data);
    // SDL counts in items of size bytes, so size 1 and count 512 append 512 bytes; returning count
    // says all items were taken.
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
}

Sint64 vectorSize(SDL_RWops* stream) {
    return static_cast<Sint64>(
        static_cast<std::vector<unsigned char>*>(stream->hidden.unknown.data1)->size());
}

// SDL asks for the current position with a seek of 0 from RW_SEEK_CUR. Since writes only append,
// that position is the vector's size.
Sint64 vectorSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    // Only asked where the end is; the encoder writes straight through.
    return whence == RW_SEEK_CUR && offset == 0 ? vectorSize(stream) : -1;
}

int closeStream(SDL_RWops* stream) {
    // The vector belongs to EncodePng, so only the stream structure is freed here.
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

void Capture::RequestAtEndOfFrame(Callback callback) {
    if (callback) requests().push_back(std::move(callback));
}

bool Capture::HasRequests() {
    return !requests().empty();
}

void Capture::Cancel() {
    requests().clear();
}

void Capture::Serve(SDL_Renderer* drawn) {
    if (requests().empty()) return;
    std::vector<Callback> serving;
    // A callback may request again, and growing the list while it is being walked would invalidate
    // the loop, so the walk runs over a swapped-out vector.
    serving.swap(requests());
    PictureSurface picture = ReadRgb(drawn);
    if (!picture) return;
    // The callbacks share one surface, so pixels changed by one are seen by the next.
    for (Callback& callback : serving) callback(picture.get());
}

PictureSurface Capture::ReadRgb(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 ||
        height <= 0) {
        Debug::LogError("Capture: no screen to read");
        return nullptr;
    }
    PictureSurface rgb(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!rgb) {
        Debug::LogError(std::string("Capture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Rect whole{0, 0, width, height};
    // SDL may pad the rows of a 24-bit surface (5 pixels take 16 bytes, not 15), so the surface's
    // own pitch is passed.
    if (SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) !=
        0) {
        Debug::LogError(std::string("Capture: cannot read the screen: ") + SDL_GetError());
        return nullptr;
    }
    return rgb;
}

std::vector<unsigned char> Capture::EncodePng(SDL_Surface* picture) {
    std::vector<unsigned char> bytes;
    if (!picture) return bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return bytes;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = vectorSize;
    stream->seek = vectorSeek;
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = appendToVector;
    stream->close = closeStream;
    stream->hidden.unknown.data1 = &bytes;
    // The final 1 makes SDL_image close the stream, which frees it through closeStream, so it must
    // not be used after this call.
    if (IMG_SavePNG_RW(picture, stream, 1) != 0) {
        Debug::LogError(std::string("Capture: cannot encode PNG: ") + IMG_GetError());
        // Part of a PNG may have been written already; dropping it keeps an empty result as the
        // sign of failure.
        bytes.clear();
    }
    return bytes;
}

bool Capture::WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes,
                        std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late failure such as a full disk shows in the state tested
    // next, as does a failed open.
    out.close();
    if (out) return true;
    error = "cannot write " + path.string();
    return false;
}

}  // namespace engine
