#pragma once
// The game's pictures, asked for by name. A name is looked for in the atlas
// "ResourceAtlas", then in the full-colour atlas "ResourceAtlasRGB" (each a
// folder of PNG files under <assets>/atlas), or among pictures the program
// made itself and registered. Each is read once and kept; a name that is in
// neither atlas is said once in the log and stays empty.

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/PictureSurface.h"
#include "engine/Vector2.h"

namespace engine {

class PictureLibrary {
  public:
    enum class Atlas { Main, RGB };

    static PictureLibrary& Shared();

    // The picture in our pixel layout, or null (see above). The pointer stays
    // valid until the name is registered again or the library is cleared.
    SDL_Surface* Find(const std::string& name);
    // Whether the given atlas holds the name (read from disk, not logged).
    bool Has(Atlas atlas, const std::string& name);
    // Size in pixels, which is also the native size in design units.
    std::optional<Vector2> Size(const std::string& name);

    // Reads the named atlas pictures not read yet, several at once (the
    // first frame of a scene asks for dozens); missing ones are left for
    // Find to say.
    void Preload(const std::vector<std::string>& names);
    // A picture drawn by the program; it hides an atlas picture of that name.
    void Register(const std::string& name, PictureSurface picture);
    // Forgets every picture (registered ones too) and what was missing.
    void Clear();
    // Counts every Register and Clear, so that caches of drawn textures know
    // when to let theirs go.
    unsigned generation() const { return generation_; }

    // The folder holding the atlas folders; by default <assets>/atlas.
    void SetFolder(std::filesystem::path folder);
    std::filesystem::path folder() const;

    static const char* AtlasName(Atlas atlas);

  private:
    PictureLibrary() = default;
    std::filesystem::path fileOf(Atlas atlas, const std::string& name) const;
    static constexpr size_t kMostReaders = 4;
    std::optional<std::filesystem::path> pathOf(const std::string& name) const;
    static PictureSurface decode(const std::filesystem::path& path, std::string& error);
    static std::optional<Vector2> headerSize(const std::filesystem::path& path);
    PictureSurface load(const std::string& name) const;

    std::optional<std::filesystem::path> folder_;
    std::unordered_map<std::string, PictureSurface> pictures_;
    std::unordered_set<std::string> missing_;
    std::unordered_map<std::string, Vector2> sizes_;  // from the files' headers
    unsigned generation_ = 0;
};

}  // namespace engine
