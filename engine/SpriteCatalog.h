#pragma once
// What the engine needs to know about pictures without loading them: their
// native size in pixels (one pixel is one design unit). The window back end
// installs the provider; without one every size is unknown.

#include <functional>
#include <optional>
#include <string>

#include "engine/Vector2.h"

namespace engine {

class SpriteCatalog {
  public:
    using SizeProvider = std::function<std::optional<Vector2>(const std::string& picture)>;

    static void SetSizeProvider(SizeProvider provider);
    static std::optional<Vector2> NativeSize(const std::string& picture);
};

}  // namespace engine
