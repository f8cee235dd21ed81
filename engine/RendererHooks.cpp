/*
 * Gives Text a cached label measurer and the sprite catalog a source of picture sizes. A measuring
 * call builds a key from the label's properties and the width, and lays the text out with
 * FontLayout only when that key is not in the cache.
 */
#include "engine/RendererHooks.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/FontLayout.h"
#include "engine/PictureLibrary.h"
#include "engine/SpriteCatalog.h"
#include "engine/Text.h"

namespace engine {
namespace {

// Layout groups ask for the same labels every frame; measuring is cached.
class MeasureCache {
  public:
    Vector2 Measure(const Text& text, float width) {
        std::string key = keyOf(text, width);
        if (auto found = sizes_.find(key); found != sizes_.end()) return found->second;
        // A full cache is emptied whole: with 1024 sizes held, the next new key leaves just its
        // own entry.
        if (sizes_.size() >= kLimit) sizes_.clear();
        FontLayout layout(text.text(), FontLayout::StyleOf(text, width));
        Vector2 size{layout.right() - layout.left(), layout.height()};
        sizes_.emplace(std::move(key), size);
        return size;
    }

  private:
    static constexpr std::size_t kLimit = 1024;

    // Whatever changes the layout must be part of the key, or a label could get another's size.
    // Numbers go in as rounded thousandths: font size 14, width 100.5 and line spacing 1 give
    // 14000|100500|1000|.
    static std::string keyOf(const Text& text, float width) {
        std::string key = text.text();
        key += '\x1f';
        for (float number : {static_cast<float>(text.fontSize()), width, text.lineSpacing()}) {
            key += std::to_string(std::lround(number * 1000.0f));
            key += '|';
        }
        key += std::to_string(static_cast<int>(text.alignment()));
        key += text.supportRichText() ? 'r' : 'p';
        key += text.wrap() ? 'w' : 'n';
        key += std::to_string(static_cast<int>(text.fontStyle()));
        return key;
    }

    std::unordered_map<std::string, Vector2> sizes_;
};

}  // namespace

void RendererHooks::Install() {
    static MeasureCache cache;
    Text::SetMeasurer([](const Text& text, float width) { return cache.Measure(text, width); });
    SpriteCatalog::SetSizeProvider(
        [](const std::string& picture) { return PictureLibrary::Shared().Size(picture); });
}

}  // namespace engine
