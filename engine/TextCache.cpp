/*
 * Turns a label's visible settings into a string key and looks up its finished texture, laying out
 * and rasterising the text only when the key is new. Each lookup stamps the slot with the current
 * frame, and EndFrame uses that stamp to drop slots left unused. EndFrame therefore has to run
 * once per frame for the ageing to work.
 */
#include "engine/TextCache.h"

#include <cmath>

#include "engine/FontLayout.h"
#include "engine/FontRaster.h"
#include "engine/Text.h"

namespace engine {
namespace {

// Rounds to thousandths, so 0.5 becomes "500|" and smaller differences share a key. The bar keeps
// neighbouring numbers from running together.
void appendNumber(std::string& key, float value) {
    key += std::to_string(std::lround(value * 1000.0f));
    key += '|';
}

void appendColor(std::string& key, Color c) {
    for (float channel : {c.r, c.g, c.b, c.a}) appendNumber(key, channel);
}

// Into a buffer kept between calls: asking for a cached label allocates nothing.
void keyOf(std::string& key, const Text& text, float boxWidth, float pixelsPerUnit) {
    key.assign(text.text());
    key += '\x1f';
    appendNumber(key, static_cast<float>(text.fontSize()));
    // Alpha is forced to 1 so that every step of a fade finds the same slot.
    appendColor(key, text.color().WithAlpha(1.0f));
    appendColor(key, text.outlineColor());
    appendNumber(key, text.outlineWidth());
    appendNumber(key, boxWidth);
    appendNumber(key, text.lineSpacing());
    appendNumber(key, pixelsPerUnit);
    key += std::to_string(static_cast<int>(text.alignment()));
    key += text.supportRichText() ? 'r' : 'p';
    key += text.wrap() ? 'w' : 'n';
    key += std::to_string(static_cast<int>(text.fontStyle()));
}

}  // namespace

// Has to run while the renderer still exists, since SDL frees a renderer's textures along with it.
TextCache::~TextCache() {
    for (auto& [key, slot] : slots_)
        if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
}

TextCache::Entry TextCache::paint(const Text& text, float boxWidth, float pixelsPerUnit) {
    ++paints_;
    FontLayout::Style style = FontLayout::StyleOf(text, boxWidth);
    FontLayout layout(text.text(), style);
    FontRaster::Picture picture =
        FontRaster::Paint(layout, style.size, {text.outlineColor(), text.outlineWidth()},
                          pixelsPerUnit, style.fontStyle);
    Entry entry{nullptr, picture.x, picture.y, picture.width, picture.height, layout.height()};
    // Without a surface the entry keeps a null texture and is cached all the same, so an empty
    // label is not laid out again each frame.
    if (picture.surface) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, picture.surface.get());
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        }
    }
    return entry;
}

const TextCache::Entry& TextCache::Get(const Text& text, float boxWidth, float pixelsPerUnit) {
    keyOf(key_, text, boxWidth, pixelsPerUnit);
    auto found = slots_.find(key_);
    if (found == slots_.end())
        found = slots_.emplace(key_, Slot{paint(text, boxWidth, pixelsPerUnit), 0}).first;
    // Marks the slot as used in this frame. The returned reference stays valid until EndFrame
    // erases the slot; adding other labels does not move it.
    found->second.lastFrame = frame_;
    return found->second.entry;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = slots_.begin(); it != slots_.end();) {
        // A label last asked for in frame 10 is kept up to frame 130 and dropped when the counter
        // reaches 131.
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
            it = slots_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
