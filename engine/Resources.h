#pragma once
// Named templates for Instantiate: first the prefabs of the loaded scenes,
// then <scene folder>/resources/<name>.json (one object tree per file, read
// once and kept until the scene folder changes).

#include <string>

namespace engine {

class GameObject;

class Resources {
  public:
    // Null (with an error) when no template of that name exists.
    static const GameObject* Load(const std::string& name);
};

}  // namespace engine
