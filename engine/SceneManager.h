#pragma once
// Loading scenes by name from the scene folder (data/scenes/ unless a test
// gives another). Single mode replaces every loaded scene (objects marked
// DontDestroyOnLoad survive); additive mode adds one.
//
// Scene switches happen between frames: a load asked for during a frame
// activates at the end of that frame, so the caller never vanishes under
// its own feet. Outside a frame (start-up, tests) LoadScene is immediate.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {

class Scene;
class GameObject;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
  public:
    // False (with a logged error) when the scene file is missing or broken;
    // the loaded scenes are then left as they were.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Never null: a scene that cannot be read gives an operation that is done
    // at once with its error set.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    // Loaded scenes, in load order (the surviving-objects scene not counted).
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);
    // The scene new top-level objects go to: the last one activated.
    static Scene* GetActiveScene();
    // Holds the objects marked DontDestroyOnLoad.
    static Scene& dontDestroyOnLoadScene();

    // Whether the scene folder holds a scene of that name.
    static bool HasScene(const std::string& name);
    static void SetSceneFolder(std::filesystem::path folder);
    static std::filesystem::path sceneFolder();

    // Called after a scene has been activated. Returns an id for removal.
    static int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    static void RemoveSceneLoadedListener(int id);

    // Used by the runtime.
    SceneManager();
    ~SceneManager();
    // Takes every scene down (OnDisable, OnDestroy) before the runtime goes.
    void Shutdown();
    // Advances background loads and activates what is due (end of frame).
    void ProcessLoads();
    // Every scene that takes part in finding and drawing, in tree order.
    const std::vector<Scene*>& loadedScenesInOrder() const { return ordered_; }

  private:
    friend class Resources;
    struct PendingLoad;

    static SceneManager& instance();
    std::unique_ptr<PendingLoad> Open(const std::string& name, LoadSceneMode mode);
    bool Advance(PendingLoad& load);
    void Activate(PendingLoad& load);
    void UnloadAllExceptSurvivors();
    void RebuildOrder();
    const GameObject* LoadResource(const std::string& name);
    static bool IsPlainName(const std::string& name);

    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order
    std::unique_ptr<Scene> survivors_;
    std::vector<Scene*> ordered_;
    std::vector<std::unique_ptr<PendingLoad>> pending_;
    std::filesystem::path folder_;
    std::vector<std::pair<int, std::function<void(Scene&)>>> loadedListeners_;
    int nextListenerId_ = 1;
    std::unordered_map<std::string, std::unique_ptr<GameObject>> resources_;
};

}  // namespace engine
