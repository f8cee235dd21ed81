#pragma once
// Named templates for Instantiate: first the prefabs of the loaded scenes,
// then <scene folder>/resources/<name>.json (one object tree per file, read
// once and kept).

#include <string>

namespace engine {

class GameObject;

class Resources {
  public:
    // Null (with an error) when no template of that name exists.
    static const GameObject* Load(const std::string& name);
    // Forgets the templates read from files (the scene folder changed).
    static void Clear();
};

}  // namespace engine
