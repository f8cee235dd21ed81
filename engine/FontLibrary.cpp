/*
 * Finds, opens and measures fonts, and keeps each result for the life of the shared library. Get
 * goes from a face to its path, then to the file's bytes, then to an open font; FaceFor and
 * Advance are built on it. Failed lookups of a path or a font are stored as well, so a missing or
 * broken font is neither searched for nor reported on every glyph.
 */
#include "engine/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <vector>

#include "engine/Debug.h"

namespace engine {
namespace {

// Debian's package folders; the older name of the Maruberi folder is kept.
const std::vector<const char*>& candidates(FontFace face) {
    static const std::vector<const char*> main = {
        "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
        "/usr/share/fonts/truetype/fonts-motoya-l-maruberi/MTLmr3m.ttf"};
    static const std::vector<const char*> fallback = {
        "/usr/share/fonts/opentype/mplus/Mplus1-Regular.otf",
        "/usr/share/fonts/truetype/mplus/mplus-1p-regular.ttf"};
    static const std::vector<const char*> emoji = {
        "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"};
    return face == FontFace::Main ? main : face == FontFace::Fallback ? fallback : emoji;
}

const char* faceName(FontFace face) {
    return face == FontFace::Main ? "main" : face == FontFace::Fallback ? "fallback" : "emoji";
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    // Closed in the destructor body, while bytes_ still exists, because open fonts read from that
    // memory.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

// Takes the first candidate that exists. The stored empty path stands for a failed search and is
// returned as null.
const std::string* FontLibrary::file(FontFace face) {
    auto found = files_.find(face);
    if (found == files_.end()) {
        std::string path;
        std::error_code error;
        for (const char* candidate : candidates(face))
            if (std::filesystem::is_regular_file(candidate, error)) {
                path = candidate;
                break;
            }
        if (path.empty())
            Debug::LogError(std::string("Font: the ") + faceName(face) +
                            " font is not installed (" + candidates(face).front() + ")");
        found = files_.emplace(face, std::move(path)).first;
    }
    return found->second.empty() ? nullptr : &found->second;
}

// The reference stays valid when other faces are added, since a std::map does not move its
// elements. Open fonts rely on that, so an entry must not be changed or erased while they live.
const std::vector<unsigned char>& FontLibrary::bytesOf(FontFace face, const std::string& path) {
    auto found = bytes_.find(face);
    if (found != bytes_.end()) return found->second;
    std::vector<unsigned char> bytes;
    size_t size = 0;
    if (void* data = SDL_LoadFile(path.c_str(), &size)) {
        const auto* begin = static_cast<const unsigned char*>(data);
        bytes.assign(begin, begin + size);
        SDL_free(data);
    }
    return bytes_.emplace(face, std::move(bytes)).first->second;
}

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize, int outline, int style) {
    // Normalised before the key is built, so that all requests for emoji share one open font.
    if (face == FontFace::Emoji) pixelSize = kEmojiStrike, outline = 0, style = 0;
    if (pixelSize <= 0) return nullptr;
    Key key{face, pixelSize, outline, style};
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    const std::string* path = file(face);
    if (!path) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Debug::LogError(std::string("Font: cannot start the font library: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = nullptr;
    const std::vector<unsigned char>& bytes = bytesOf(face, *path);
    if (!bytes.empty()) {
        // This stream does not copy the bytes. The 1 passed below hands the stream itself to
        // SDL_ttf, which closes it.
        SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        font = in ? TTF_OpenFontRW(in, 1, pixelSize) : nullptr;
    }
    if (!font) {
        Debug::LogError(std::string("Font: cannot open the ") + faceName(face) +
                        " font: " + TTF_GetError());
    } else {
        if (outline > 0) TTF_SetFontOutline(font, outline);
        if (style != 0) TTF_SetFontStyle(font, style);
    }
    // A null is stored too, so a font that failed to open is not tried again.
    fonts_.emplace(key, font);
    return font;
}

// Which characters a font has does not depend on its size, so one small size serves for the test.
bool FontLibrary::provides(FontFace face, char32_t code) {
    TTF_Font* font = Get(face, 16);
    return font && TTF_GlyphIsProvided32(font, code);
}

FontFace FontLibrary::FaceFor(char32_t code) {
    // The order keeps the emoji font unopened until a character is missing from both text faces.
    for (FontFace face : {FontFace::Main, FontFace::Fallback, FontFace::Emoji})
        if (provides(face, code)) return face;
    return FontFace::Main;
}

int FontLibrary::Advance(FontFace face, int pixelSize, const std::string& cluster, int style) {
    // The cluster comes last, so a colon inside it cannot be confused with the separators.
    std::string key = std::to_string(static_cast<int>(face)) + ':' + std::to_string(pixelSize) +
                      ':' + std::to_string(style) + ':' + cluster;
    if (auto found = advances_.find(key); found != advances_.end()) return found->second;
    int width = 0;
    if (TTF_Font* font = Get(face, pixelSize, 0, style))
        TTF_SizeUTF8(font, cluster.c_str(), &width, nullptr);
    advances_.emplace(std::move(key), width);
    return width;
}

}  // namespace engine
