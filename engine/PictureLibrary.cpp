/*
 * Loads pictures by name from two atlas folders and keeps them for later calls. Find reads a
 * picture on first use, Preload reads many at once on several threads, and Size tries to answer
 * from the file header alone. They share the map of loaded pictures and the set of names that
 * failed, so a failure is logged once and not retried until Register or Clear removes the name.
 * The maps have no lock: the worker threads only decode into their own slots, and the calling
 * thread does the rest.
 */
#include "engine/PictureLibrary.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>

#include "engine/Debug.h"
#include "engine/Paths.h"

namespace engine {
namespace {

// Names come from tables and scene files; one that could reach outside the
// atlas folders is not a picture name.
bool isPlainName(const std::string& name) {
    // With no separator in the name, refusing a leading dot also rules out "..".
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name[0] != '.';
}

}  // namespace

PictureLibrary& PictureLibrary::Shared() {
    static PictureLibrary library;
    return library;
}

const char* PictureLibrary::AtlasName(Atlas atlas) {
    return atlas == Atlas::Main ? "ResourceAtlas" : "ResourceAtlasRGB";
}

void PictureLibrary::SetFolder(std::filesystem::path folder) {
    if (folder.empty())
        folder_.reset();
    else
        folder_ = std::move(folder);
    // Pictures, sizes and failures remembered so far belong to the old folder.
    Clear();
}

std::filesystem::path PictureLibrary::folder() const {
    // Paths is asked on each call, so a changed assets folder affects new reads, while pictures
    // already loaded stay until Clear.
    return folder_ ? *folder_ : Paths::assets() / "atlas";
}

std::filesystem::path PictureLibrary::fileOf(Atlas atlas, const std::string& name) const {
    return folder() / AtlasName(atlas) / (name + ".png");
}

bool PictureLibrary::Has(Atlas atlas, const std::string& name) {
    std::error_code error;
    // The overload with an error code returns false for an unreadable folder instead of throwing.
    return isPlainName(name) && std::filesystem::is_regular_file(fileOf(atlas, name), error);
}

// The main atlas is tried first and wins when both hold the name. The name is not checked here;
// Find, Preload and Size test it with isPlainName beforehand.
std::optional<std::filesystem::path> PictureLibrary::pathOf(const std::string& name) const {
    for (Atlas atlas : {Atlas::Main, Atlas::RGB}) {
        std::filesystem::path path = fileOf(atlas, name);
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

// Safe on any thread: it only reads the file and says nothing.
PictureSurface PictureLibrary::decode(const std::filesystem::path& path, std::string& error) {
    PictureSurface raw(IMG_Load(path.c_str()));
    PictureSurface picture = ToPictureSurface(raw.get());
    // SDL keeps its error text per thread, so the message has to be built here, on the thread that
    // failed.
    if (!picture) error = "Picture: cannot read " + path.string() + ": " + IMG_GetError();
    return picture;
}

PictureSurface PictureLibrary::load(const std::string& name) const {
    if (std::optional<std::filesystem::path> path = pathOf(name)) {
        std::string error;
        PictureSurface picture = decode(*path, error);
        if (!picture) Debug::LogError(error);
        return picture;
    }
    Debug::LogError("Picture: no picture \"" + name + "\" in ResourceAtlas or ResourceAtlasRGB (" +
                    folder().string() + ")");
    return nullptr;
}

// Works in three steps: choose the files on the calling thread, decode them in parallel, then
// store the results on the calling thread again.
void PictureLibrary::Preload(const std::vector<std::string>& names) {
    std::vector<std::string> todo;
    std::vector<std::filesystem::path> paths;
    for (const std::string& name : names) {
        if (!isPlainName(name) || pictures_.count(name) || missing_.count(name)) continue;
        // A name listed twice would otherwise be decoded twice.
        if (std::find(todo.begin(), todo.end(), name) != todo.end()) continue;
        std::optional<std::filesystem::path> path = pathOf(name);
        if (!path) continue;  // Find says so when it is asked for
        todo.push_back(name);
        paths.push_back(std::move(*path));
    }
    // A single picture gains nothing from threads and is left for Find to load.
    if (todo.size() < 2) return;
    // Started here, so the workers only use the reader.
    IMG_Init(IMG_INIT_PNG);
    // Sized in full before any thread starts, since the workers hold references into both vectors
    // and these must not reallocate.
    std::vector<PictureSurface> pictures(todo.size());
    std::vector<std::string> errors(todo.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // fetch_add gives each index to exactly one worker, so no two threads write the same slot.
        for (size_t i; (i = next.fetch_add(1)) < todo.size();)
            pictures[i] = decode(paths[i], errors[i]);
    };
    // The calling thread reads too, hence the minus one: with 4 cores, 3 pictures and a limit of
    // at least 3, two helpers start. hardware_concurrency may return 0, which max turns into 1.
    const size_t helpers =
        std::min<size_t>(
            {kMostReaders, std::max(1u, std::thread::hardware_concurrency()), todo.size()}) -
        1;
    std::vector<std::thread> threads;
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    // All workers must be done before the results are read and before the locals they refer to go
    // away.
    for (std::thread& thread : threads) thread.join();
    for (size_t i = 0; i < todo.size(); ++i) {
        if (pictures[i]) {
            pictures_.emplace(todo[i], std::move(pictures[i]));
        } else {
            Debug::LogError(errors[i]);
            missing_.insert(todo[i]);
        }
    }
}

// The library keeps ownership; the pointer holds until Register replaces or removes the name, or
// Clear runs. An empty name means no picture and is not logged.
SDL_Surface* PictureLibrary::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto found = pictures_.find(name); found != pictures_.end()) return found->second.get();
    if (missing_.count(name)) return nullptr;
    PictureSurface picture;
    if (isPlainName(name))
        picture = load(name);
    else
        Debug::LogError("Picture: refused picture name \"" + name + "\"");
    if (!picture) {
        // Remembered so that asking again neither touches the disk nor repeats the error.
        missing_.insert(name);
        return nullptr;
    }
    return pictures_.emplace(name, std::move(picture)).first->second.get();
}

// A PNG file's size is in its header: the signature, then the IHDR chunk
// with the width and the height, big-endian.
std::optional<Vector2> PictureLibrary::headerSize(const std::filesystem::path& path) {
    // Covers the signature (8 bytes), chunk length (4), chunk type (4), width (4) and height (4),
    // which puts the type at 12, the width at 16 and the height at 20.
    unsigned char header[24];
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    if (!in) return std::nullopt;
    const size_t read = SDL_RWread(in, header, 1, sizeof header);
    SDL_RWclose(in);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (read != sizeof header || std::memcmp(header, kSignature, 8) != 0 ||
        std::memcmp(header + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto big = [&](int at) {
        // Bytes 00 00 01 40 give 256 + 64 = 320.
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    const std::uint32_t w = big(16), h = big(20);
    // PNG allows sizes from 1 to 2^31 - 1.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return Vector2(static_cast<float>(w), static_cast<float>(h));
}

// Read from the file's header while the picture itself is not needed yet,
// so that asking for sizes does not read every picture one by one.
std::optional<Vector2> PictureLibrary::Size(const std::string& name) {
    // Looked at before sizes_, because Register may have put a picture of another size under a
    // name whose file was measured earlier.
    if (auto found = pictures_.find(name); found != pictures_.end())
        return Vector2(static_cast<float>(found->second->w), static_cast<float>(found->second->h));
    if (auto known = sizes_.find(name); known != sizes_.end()) return known->second;
    if (isPlainName(name) && !missing_.count(name)) {
        if (std::optional<std::filesystem::path> path = pathOf(name)) {
            if (std::optional<Vector2> size = headerSize(*path)) {
                sizes_.emplace(name, *size);
                return size;
            }
        }
    }
    // Reached when there is no usable header; Find then loads the picture in full, or logs and
    // remembers the failure.
    SDL_Surface* picture = Find(name);
    if (!picture) return std::nullopt;
    return Vector2(static_cast<float>(picture->w), static_cast<float>(picture->h));
}

void PictureLibrary::Register(const std::string& name, PictureSurface picture) {
    // Without this, a name that failed once would stay in the set of failures after its picture is
    // removed again, and its file would not be retried.
    missing_.erase(name);
    if (picture && picture->format->format != SDL_PIXELFORMAT_ARGB8888)
        picture = ToPictureSurface(picture.get());
    if (picture)
        pictures_[name] = std::move(picture);
    else
        pictures_.erase(name);
    // Goes up here and in Clear, the two places that can free a surface Find has handed out.
    ++generation_;
}

void PictureLibrary::Clear() {
    pictures_.clear();
    sizes_.clear();
    missing_.clear();
    ++generation_;
}

}  // namespace engine
