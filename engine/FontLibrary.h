#pragma once
// The game's fonts: the rounded Japanese face for text, a second Japanese face
// for characters the first lacks, and colour emoji. A face is opened at each
// pixel size asked for, when first asked for: the emoji font is large, and a
// game that shows none never reads it.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontFace { Main, Fallback, Emoji };

class FontLibrary {
  public:
    // The emoji font is a bitmap font with one size; its glyphs are scaled.
    static constexpr int kEmojiStrike = 109;

    static FontLibrary& Shared();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face that draws a character: the main face if it has it, then the
    // fallback, then the emoji; the main face (as a blank box) if none has it.
    FontFace FaceFor(char32_t code);
    // Whether the emoji face draws the character (for text forms such as a
    // digit or a heart followed by the emoji selector).
    bool HasEmoji(char32_t code) { return provides(FontFace::Emoji, code); }
    // The font of a face at a pixel size, stroked by `outline` pixels, in an
    // SDL_ttf style (TTF_STYLE_BOLD, TTF_STYLE_ITALIC); null when the face's
    // file is missing (said once in the log). The emoji face ignores all three.
    TTF_Font* Get(FontFace face, int pixelSize, int outline = 0, int style = 0);
    // Width in pixels of one cluster (a character and what joins it).
    int Advance(FontFace face, int pixelSize, const std::string& cluster, int style = 0);

  private:
    FontLibrary() = default;
    const std::string* file(FontFace face);
    // Empty when the file cannot be read.
    const std::vector<unsigned char>& bytesOf(FontFace face, const std::string& path);
    bool provides(FontFace face, char32_t code);

    struct Key {
        FontFace face;
        int size;
        int outline;
        int style;
        auto operator<=>(const Key&) const = default;
    };
    std::map<FontFace, std::string> files_;  // empty: looked for, not found
    // Each face's file, read once: every size opens from it instead of
    // reading the file anew.
    std::map<FontFace, std::vector<unsigned char>> bytes_;
    std::map<Key, TTF_Font*> fonts_;
    std::unordered_map<std::string, int> advances_;
};

}  // namespace engine
