#include "engine/PictureLibrary.h"

#include <SDL_image.h>

#include "engine/Debug.h"
#include "engine/Paths.h"

namespace engine {
namespace {

// Names come from tables and scene files; one that could reach outside the
// atlas folders is not a picture name.
bool isPlainName(const std::string& name) {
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
    Clear();
}

std::filesystem::path PictureLibrary::folder() const {
    return folder_ ? *folder_ : Paths::assets() / "atlas";
}

std::filesystem::path PictureLibrary::fileOf(Atlas atlas, const std::string& name) const {
    return folder() / AtlasName(atlas) / (name + ".png");
}

bool PictureLibrary::Has(Atlas atlas, const std::string& name) {
    std::error_code error;
    return isPlainName(name) && std::filesystem::is_regular_file(fileOf(atlas, name), error);
}

PictureSurface PictureLibrary::load(const std::string& name) const {
    for (Atlas atlas : {Atlas::Main, Atlas::RGB}) {
        std::filesystem::path path = fileOf(atlas, name);
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) continue;
        PictureSurface raw(IMG_Load(path.c_str()));
        PictureSurface picture = ToPictureSurface(raw.get());
        if (!picture)
            Debug::LogError("Picture: cannot read " + path.string() + ": " + IMG_GetError());
        return picture;
    }
    Debug::LogError("Picture: no picture \"" + name + "\" in ResourceAtlas or ResourceAtlasRGB (" +
                    folder().string() + ")");
    return nullptr;
}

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
        missing_.insert(name);
        return nullptr;
    }
    return pictures_.emplace(name, std::move(picture)).first->second.get();
}

std::optional<Vector2> PictureLibrary::Size(const std::string& name) {
    SDL_Surface* picture = Find(name);
    if (!picture) return std::nullopt;
    return Vector2(static_cast<float>(picture->w), static_cast<float>(picture->h));
}

void PictureLibrary::Register(const std::string& name, PictureSurface picture) {
    missing_.erase(name);
    if (picture && picture->format->format != SDL_PIXELFORMAT_ARGB8888)
        picture = ToPictureSurface(picture.get());
    if (picture)
        pictures_[name] = std::move(picture);
    else
        pictures_.erase(name);
    ++generation_;
}

void PictureLibrary::Clear() {
    pictures_.clear();
    missing_.clear();
    ++generation_;
}

}  // namespace engine
