/*
 * Loads scenes from JSON files, switches between them and finds templates by name. A load passes
 * through Open, which starts the reader or records an error, Advance, which builds objects, and
 * Activate, which puts the scene in scenes_ and wakes it. LoadScene outside a frame does all three
 * at once; other loads wait in pending_ for ProcessLoads at the end of a frame. ordered_ mirrors
 * scenes_ with the survivors last and must be rebuilt after each change to scenes_.
 */
#include "engine/SceneManager.h"

#include <fstream>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Paths.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneReader.h"

namespace engine {
namespace {

// Objects built per frame by a background load.
constexpr int kObjectsPerFrame = 200;
// The share of progress reading and building take; activation is the rest.
constexpr float kBuiltProgress = 0.9f;

}  // namespace

struct SceneManager::PendingLoad {
    std::shared_ptr<AsyncOperation> operation;
    LoadSceneMode mode = LoadSceneMode::Single;
    SceneReader reader;
    bool buildAll = false;
    bool built = false;
};

SceneManager::SceneManager()
    : survivors_(std::make_unique<Scene>("DontDestroyOnLoad")), folder_(Paths::data() / "scenes") {
    survivors_->SetLoaded(true);
    // Like the phone engine, there is always a scene to put new objects in.
    auto untitled = std::make_unique<Scene>("");
    untitled->SetLoaded(true);
    scenes_.push_back(std::move(untitled));
    RebuildOrder();
}

SceneManager::~SceneManager() {
    Shutdown();
}

void SceneManager::Shutdown() {
    // Waiting loads are dropped first so that none can activate; the survivors go last and are
    // still there while the other scenes run their OnDestroy.
    pending_.clear();
    UnloadAllExceptSurvivors();
    if (survivors_) Lifecycle::TearDownTree(survivors_->holder());
}

SceneManager& SceneManager::instance() {
    return Runtime::current().scenes();
}

// The name becomes a file name inside the folder, so separators and a NUL are refused: "level.1"
// passes, "../level" does not.
bool SceneManager::IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

std::unique_ptr<SceneManager::PendingLoad> SceneManager::Open(const std::string& name,
                                                              LoadSceneMode mode) {
    auto load = std::make_unique<PendingLoad>();
    load->operation = std::make_shared<AsyncOperation>(name);
    load->mode = mode;
    std::string error;
    if (!IsPlainName(name)) {
        error = "not a scene name";
    } else {
        load->reader.Open(folder_ / (name + ".json"), name, error);
    }
    if (!error.empty()) {
        load->operation->error_ = "scene \"" + name + "\": " + error;
        load->operation->done_ = true;
        Debug::LogError(load->operation->error_);
    }
    return load;
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    SceneManager& self = instance();
    std::unique_ptr<PendingLoad> load = self.Open(name, mode);
    if (load->operation->isDone()) return false;
    load->buildAll = true;
    self.Advance(*load);
    // Inside a frame, true means built but not yet active: the load joins the end of pending_,
    // behind earlier ones.
    if (Runtime::current().inFrame()) {
        self.pending_.push_back(std::move(load));
    } else {
        self.Activate(*load);
    }
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
    SceneManager& self = instance();
    std::unique_ptr<PendingLoad> load = self.Open(name, mode);
    std::shared_ptr<AsyncOperation> operation = load->operation;
    if (!operation->isDone()) self.pending_.push_back(std::move(load));
    return operation;
}

// A full build passes 0 in place of the 200-object step. Building accounts for 0.9 of the
// progress: a reader halfway through gives 0.45, and Activate sets 1. Once built, a load waiting
// for permission to activate is not built again.
bool SceneManager::Advance(PendingLoad& load) {
    if (!load.built) {
        load.built = load.reader.Build(load.buildAll ? 0 : kObjectsPerFrame);
        load.operation->progress_ = kBuiltProgress * load.reader.progress();
    }
    return load.built;
}

void SceneManager::ProcessLoads() {
    // One load at a time, in the order asked for.
    while (!pending_.empty()) {
        PendingLoad& load = *pending_.front();
        // A front load that is unfinished or not allowed to activate holds back those behind it.
        if (!Advance(load) || !load.operation->allowSceneActivation()) return;
        // Taken out before Activate, whose callbacks may add to pending_; the loop then meets
        // those loads in the same call.
        std::unique_ptr<PendingLoad> due = std::move(pending_.front());
        pending_.erase(pending_.begin());
        Activate(*due);
    }
}

// In single mode the old scenes are torn down before the new one wakes. The new scene enters the
// lists before SetLoaded, so Awake callbacks can find it.
void SceneManager::Activate(PendingLoad& load) {
    std::unique_ptr<Scene> scene = load.reader.TakeScene();
    if (load.mode == LoadSceneMode::Single) UnloadAllExceptSurvivors();
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    RebuildOrder();
    raw->SetLoaded(true);
    load.operation->progress_ = 1.0f;
    load.operation->done_ = true;
    // Copied so that a listener may add or remove listeners during the loop; one removed before
    // its turn is still called this time.
    auto listeners = loadedListeners_;
    for (auto& [id, listener] : listeners) listener(*raw);
}

void SceneManager::UnloadAllExceptSurvivors() {
    // Out of the lists first, so that OnDestroy callbacks that search the
    // scenes never meet a half-destroyed one.
    std::vector<std::unique_ptr<Scene>> dying = std::move(scenes_);
    scenes_.clear();
    RebuildOrder();
    for (auto& scene : dying) Lifecycle::TearDownTree(scene->holder());
}

void SceneManager::RebuildOrder() {
    ordered_.clear();
    for (auto& scene : scenes_) ordered_.push_back(scene.get());
    if (survivors_) ordered_.push_back(survivors_.get());
}

int SceneManager::sceneCount() {
    return static_cast<int>(instance().scenes_.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = instance().scenes_;
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[index].get();
}

// When a scene is loaded twice additively, the earlier copy is returned.
Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& scene : instance().scenes_) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

// During a single-mode switch scenes_ is already empty, so OnDestroy callbacks get the survivors'
// scene here.
Scene* SceneManager::GetActiveScene() {
    SceneManager& self = instance();
    // Every scene may have been unloaded by an additive-only history; the
    // surviving scene still takes new objects then.
    return self.scenes_.empty() ? self.survivors_.get() : self.scenes_.back().get();
}

Scene& SceneManager::dontDestroyOnLoadScene() {
    return *instance().survivors_;
}

// Cached templates came from the old folder. Clearing them frees them, so pointers to them from
// earlier lookups must not be used afterwards.
void SceneManager::SetSceneFolder(std::filesystem::path folder) {
    SceneManager& self = instance();
    self.folder_ = std::move(folder);
    self.resources_.clear();
}

// Checks just that the file exists, so LoadScene can still fail on its contents; a file system
// error counts as no scene.
bool SceneManager::HasScene(const std::string& name) {
    std::error_code error;
    return IsPlainName(name) &&
           std::filesystem::is_regular_file(instance().folder_ / (name + ".json"), error);
}

std::filesystem::path SceneManager::sceneFolder() {
    return instance().folder_;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    SceneManager& self = instance();
    int id = self.nextListenerId_++;
    self.loadedListeners_.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    auto& listeners = instance().loadedListeners_;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

// Prefabs of the loaded scenes come first and so hide a file of the same name. A missing file is
// not remembered: it is looked for, and logged, again at the next call.
const GameObject* SceneManager::LoadResource(const std::string& name) {
    for (Scene* scene : ordered_) {
        if (const GameObject* prefab = scene->FindPrefab(name)) return prefab;
    }
    if (auto it = resources_.find(name); it != resources_.end()) {
        // An empty entry is a template still being read: it refers to itself.
        if (!it->second) Debug::LogError("Resources: template \"" + name + "\" refers to itself");
        return it->second.get();
    }
    if (!IsPlainName(name)) {
        Debug::LogError("Resources: \"" + name + "\" is not a resource name");
        return nullptr;
    }
    std::filesystem::path file = folder_ / "resources" / (name + ".json");
    std::ifstream in(file);
    if (!in) {
        Debug::LogError("Resources: no template named \"" + name + "\"");
        return nullptr;
    }
    nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    if (tree.is_discarded() || !tree.is_object()) {
        Debug::LogError("Resources: " + file.string() + " is not a JSON object");
        return nullptr;
    }
    // Placeholder for the read below: if template A refers to B and B back to A, the second lookup
    // of A finds this empty entry and stops instead of reading forever.
    resources_[name] = nullptr;
    std::unique_ptr<GameObject> top = SceneReader::ReadTree(tree, file.string());
    const GameObject* raw = top.get();
    resources_[name] = std::move(top);
    return raw;
}

}  // namespace engine
