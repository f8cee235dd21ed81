#pragma once
// Builds object trees from scene-file JSON (the format is described in
// data/scenes/README.md), a bounded number of objects at a time so that a
// background load spreads over frames. Problems inside the file (unknown
// component types, wrong field types, paths that name nothing) are logged
// with their place and skipped; only an unreadable file fails the load.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Scene;
class Transform;

class SceneReader {
  public:
    // Reads and parses the file; false with error set when it cannot.
    bool Open(const std::filesystem::path& file, const std::string& sceneName, std::string& error);
    // Builds at most budget objects (budget <= 0: all). True once the whole
    // scene, its prefabs and its references are done.
    bool Build(int budget);
    float progress() const;
    // The finished scene (not loaded yet).
    std::unique_ptr<Scene> TakeScene();

    // One object tree from JSON, complete, outside any scene (resources).
    static std::unique_ptr<GameObject> ReadTree(const nlohmann::json& object,
                                                const std::string& origin);

    // For ComponentReader.
    void Defer(std::function<void()> link) { links_.push_back(std::move(link)); }
    GameObject* ResolvePath(GameObject& from, const std::string& path) const;
    const GameObject* FindPrefab(const std::string& name) const;
    void Report(const std::string& where, const std::string& message) const;
    const std::string& origin() const { return origin_; }

  private:
    struct Job {
        const nlohmann::json* node;
        Transform* parent;  // null: a top-level object or a prefab
        bool prefab;
    };

    void BuildOne(const Job& job);
    std::unique_ptr<GameObject> MakeObject(const nlohmann::json& node);
    void AddComponents(GameObject& object, const nlohmann::json& node);
    void QueueChildren(const nlohmann::json& node, Transform* parent, bool prefab);
    void FinishLinks();
    static int CountObjects(const nlohmann::json& nodes);

    nlohmann::json document_;
    std::string origin_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<GameObject>> detachedTops_;  // ReadTree's result
    std::vector<Job> jobs_;
    std::vector<std::function<void()>> links_;
    int total_ = 0;
    int built_ = 0;
};

}  // namespace engine
