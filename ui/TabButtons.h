#pragma once
// A row of tab buttons of which one is selected: the selected tab wears its
// picture and a white outlined label, the others theirs and a plain dark one.

#include <span>
#include <string>

#include "engine/Ref.h"

namespace engine {
class Button;
class ComponentReader;
}  // namespace engine

class TabButtons {
  public:
    // The scene's "tabButton" list and the "selectedImage" / "unselectedImage"
    // pictures; pictures the scene leaves out keep their defaults.
    static void Read(engine::ComponentReader& reader, std::span<engine::Ref<engine::Button>> tabs,
                     std::string& selectedImage, std::string& unselectedImage);
    static void Select(std::span<const engine::Ref<engine::Button>> tabs, int index,
                       const std::string& selectedImage, const std::string& unselectedImage);
};
