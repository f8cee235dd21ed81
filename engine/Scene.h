#pragma once
// A scene: a named tree of objects built from data/scenes/<name>.json, and
// the templates (prefabs) its file declares for Instantiate.
//
// The scene's top-level objects hang below a hidden holder object whose own
// visibility is "the scene is loaded": while a scene is still being built in
// the background nothing in it is active, awake or findable.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    // Loaded: activated and running (not merely built in the background).
    bool isLoaded() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    GameObject* FindRoot(std::string_view name);
    const GameObject* FindRoot(std::string_view name) const;

    // Templates declared by the scene file, by name; null when absent.
    const GameObject* FindPrefab(std::string_view name) const;
    void AddPrefab(std::unique_ptr<GameObject> prefab);

    // Places a free-standing object at the top of this scene (last).
    GameObject* AddRoot(std::unique_ptr<GameObject> object);
    // The hidden holder of the top-level objects.
    GameObject& holder() { return *holder_; }

  private:
    friend class SceneManager;

    // Wakes everything up (Awake, OnEnable) or takes it down (OnDisable).
    void SetLoaded(bool loaded);

    std::string name_;
    std::unique_ptr<GameObject> holder_;
    std::vector<std::unique_ptr<GameObject>> prefabs_;
};

}  // namespace engine
