#pragma once
// A row of tab buttons of which one is selected: the selected tab wears its
// picture and a white outlined label, the others theirs and a plain dark one.

#include <span>
#include <string>

#include "engine/Ref.h"

namespace engine {
class Button;
}  // namespace engine

class TabButtons {
  public:
    static void Select(std::span<const engine::Ref<engine::Button>> tabs, int index,
                       const std::string& selectedImage, const std::string& unselectedImage);
};
