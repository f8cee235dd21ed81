#pragma once
// Labels drawn once and kept as textures of one renderer, so that a label is
// painted again only when what it shows changes: its text, size, colours,
// outline, box width, alignment, spacing or the screen's pixel density. A
// fade does not repaint it: the alpha is applied when the texture is drawn.
// Textures not drawn for a while are let go.

#include <SDL.h>

#include <string>
#include <unordered_map>

namespace engine {

class Text;

class TextCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null when there is nothing to draw
        // The texture's place and size in design units: x from the box's
        // left edge, y down from the top of the text block.
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        float blockHeight = 0.0f;  // the laid-out lines
    };

    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const Entry& Get(const Text& text, float boxWidth, float pixelsPerUnit);
    // Counts a frame and lets go of what was not drawn in the last ones.
    void EndFrame();
    std::size_t size() const { return slots_.size(); }
    // How many labels were painted since the cache was made.
    int paintCount() const { return paints_; }

  private:
    static constexpr int kKeepFrames = 120;
    struct Slot {
        Entry entry;
        int lastFrame = 0;
    };
    Entry paint(const Text& text, float boxWidth, float pixelsPerUnit);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Slot> slots_;
    std::string key_;
    int frame_ = 0;
    int paints_ = 0;
};

}  // namespace engine
