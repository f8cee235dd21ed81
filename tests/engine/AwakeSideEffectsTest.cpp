// What callbacks may do to the objects being woken or put to sleep: managers
// move themselves to the surviving scene and destroy their duplicates from
// Awake, often during an immediate scene load at start-up, before any frame.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Cloneable.h"
#include "engine/ComponentReader.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::SceneManager;
using Log = std::vector<std::string>;

const std::filesystem::path kScenes =
    std::filesystem::path(MISESAKI_SOURCE_DIR) / "tests/data/scenes";

// Scene-file components are made by the registry, so they share one log.
Log* g_log = nullptr;

// Notes "Object:Callback" in the log and runs the hooks the test sets. In a
// scene file, "onAwake": "survive" or "destroy" picks the Awake hook.
class Actor : public engine::Cloneable<Actor> {
  public:
    using Hook = std::function<void(Actor&)>;
    Hook onAwake, onDisable, onDestroy;

    void ReadFields(engine::ComponentReader& reader) override {
        std::string action = reader.String("onAwake", "");
        if (action == "survive") {
            onAwake = [](Actor& a) { Object::DontDestroyOnLoad(a.gameObject()); };
        } else if (action == "destroy") {
            onAwake = [](Actor& a) { Object::Destroy(a.gameObject()); };
        }
    }

  protected:
    void Awake() override { Run("Awake", onAwake); }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }

  private:
    void Run(const char* what, const Hook& hook) {
        if (g_log) g_log->push_back(gameObject()->name() + ":" + what);
        if (hook) hook(*this);
    }
};

Actor* Attach(GameObject& object, Actor::Hook onAwake = {}) {
    auto actor = std::make_unique<Actor>();
    actor->onAwake = std::move(onAwake);
    Actor* raw = actor.get();
    object.AddComponent(std::move(actor));
    return raw;  // may already be gone, when its Awake destroyed it
}

void DestroyOwnObject(Actor& actor) {
    Object::Destroy(actor.gameObject());
}

std::vector<std::string> RootNames(const engine::Scene& scene) {
    std::vector<std::string> names;
    for (GameObject* root : scene.GetRootGameObjects()) names.push_back(root->name());
    return names;
}

long Count(const Log& log, const std::string& entry) {
    return std::count(log.begin(), log.end(), entry);
}

class AwakeSideEffectsTest : public enginetest::EngineFixture {
  protected:
    AwakeSideEffectsTest() {
        engine::ComponentRegistry::Register<Actor>("engine_Actor");
        SceneManager::SetSceneFolder(kScenes);
        g_log = &log;
    }
    ~AwakeSideEffectsTest() override {
        runtime.reset();
        g_log = nullptr;
    }

    Log log;
};

TEST_F(AwakeSideEffectsTest, ObjectsMovingToTheSurvivingSceneInAwakeSkipNoSibling) {
    // Survivor, Survivor2, Plain, then Holder whose child moves the whole
    // Holder tree: each takes itself out of the list being woken.
    ASSERT_TRUE(SceneManager::LoadScene("engine_survivors"));

    EXPECT_EQ(log, (Log{"Survivor:Awake", "Survivor2:Awake", "Plain:Awake", "Holder:Awake",
                        "Keeper:Awake", "Last:Awake"}));
    EXPECT_EQ(RootNames(*SceneManager::GetActiveScene()),
              (std::vector<std::string>{"Plain", "Last"}));
    EXPECT_EQ(RootNames(SceneManager::dontDestroyOnLoadScene()),
              (std::vector<std::string>{"Survivor", "Survivor2", "Holder"}));
    for (const char* path : {"Survivor", "Survivor2", "Plain", "Holder/Keeper", "Last"}) {
        GameObject* found = GameObject::Find(path);
        ASSERT_NE(found, nullptr) << path;
        EXPECT_TRUE(found->activeInHierarchy()) << path;
    }

    log.clear();
    ASSERT_TRUE(SceneManager::LoadScene("engine_next"));
    EXPECT_EQ(log, (Log{"Plain:OnDisable", "Last:OnDisable", "Plain:OnDestroy", "Last:OnDestroy"}));
    EXPECT_NE(GameObject::Find("Holder/Keeper"), nullptr);
}

TEST_F(AwakeSideEffectsTest, ADuplicateDestroyedInAwakeGoesOnceTheImmediateLoadHasWoken) {
    // Duplicate destroys itself in Awake; its second component and its child
    // still wake first, as they would in a frame.
    ASSERT_TRUE(SceneManager::LoadScene("engine_duplicate"));

    EXPECT_EQ(log,
              (Log{"Manager:Awake", "Duplicate:Awake", "Duplicate:Awake", "Part:Awake",
                   "After:Awake", "Duplicate:OnDisable", "Duplicate:OnDisable", "Part:OnDisable",
                   "Duplicate:OnDestroy", "Duplicate:OnDestroy", "Part:OnDestroy"}));
    EXPECT_EQ(RootNames(*SceneManager::GetActiveScene()),
              (std::vector<std::string>{"Manager", "After"}));
    Frames();
    EXPECT_EQ(GameObject::Find("Duplicate"), nullptr);
}

// A callback destroys its own object outside any frame: the call that ran
// it must return without touching freed memory, and the object is gone
// by then, destroyed once.
struct SelfDestroyCase {
    const char* name;
    // Makes a host whose callback destroys it, then runs the call that
    // sends that callback.
    std::function<void(GameObject& host)> run;
};

class SelfDestroyTest : public AwakeSideEffectsTest,
                        public ::testing::WithParamInterface<SelfDestroyCase> {};

TEST_P(SelfDestroyTest, TheObjectGoesWhenTheCallReturns) {
    GameObject* host = GameObject::Create("Host");
    Ref<GameObject> ref(host);
    GetParam().run(*host);
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("Host"), nullptr);
    EXPECT_EQ(Count(log, "Host:OnDestroy"), 1);
    Frames();
    EXPECT_EQ(Count(log, "Host:OnDestroy"), 1);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, SelfDestroyTest,
                         ::testing::Values(SelfDestroyCase{"AwakeOfAnAddedComponent",
                                                           [](GameObject& host) {
                                                               Attach(host, DestroyOwnObject);
                                                           }},
                                           SelfDestroyCase{"AwakeOnShowing",
                                                           [](GameObject& host) {
                                                               host.SetActive(false);
                                                               Attach(host, DestroyOwnObject);
                                                               host.SetActive(true);
                                                           }},
                                           SelfDestroyCase{"OnDisableOnHiding",
                                                           [](GameObject& host) {
                                                               Attach(host)->onDisable =
                                                                   DestroyOwnObject;
                                                               host.SetActive(false);
                                                           }},
                                           SelfDestroyCase{"OnDisableOfADisabledComponent",
                                                           [](GameObject& host) {
                                                               Actor* actor = Attach(host);
                                                               actor->onDisable = DestroyOwnObject;
                                                               actor->SetEnabled(false);
                                                           }},
                                           SelfDestroyCase{"OnDestroyOfADestroyedComponent",
                                                           [](GameObject& host) {
                                                               Actor* doomed = Attach(host);
                                                               doomed->onDestroy = DestroyOwnObject;
                                                               Object::Destroy(doomed);
                                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AwakeSideEffectsTest, DestroyImmediateInAwakeStillDestroysAtOnce) {
    GameObject* victim = GameObject::Create("Victim");
    Attach(*victim);
    GameObject* host = GameObject::Create("Host");
    Attach(*host, [victim](Actor&) {
        Object::DestroyImmediate(victim);
        g_log->push_back("after DestroyImmediate");
    });
    EXPECT_EQ(log, (Log{"Victim:Awake", "Host:Awake", "Victim:OnDisable", "Victim:OnDestroy",
                        "after DestroyImmediate"}));
}

}  // namespace
