#pragma once
// Reads every scene file of the data folder the way the game builds it and
// lists what the build would skip: component types the game does not know,
// fields of the wrong type, object paths that name nothing, templates that
// do not exist. The component types must be registered first (the game's
// start-up does it); without them the check has nothing to compare with and
// finds nothing.

#include <filesystem>
#include <string>
#include <vector>

class SceneStructureCheck {
  public:
    static std::vector<std::string> Run(const std::filesystem::path& dataFolder);
};
