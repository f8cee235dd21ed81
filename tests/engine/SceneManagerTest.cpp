// Scenes from files: building, bad files, background loading and activation,
// objects that survive loads, stored button calls and templates.

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/Button.h"
#include "engine/Cloneable.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Object;
using engine::SceneManager;

// Built from the source folder given at compile time, so the tests find their scenes whatever the
// working directory is.
const std::filesystem::path kScenes =
    std::filesystem::path(MISESAKI_SOURCE_DIR) / "tests/data/scenes";

// Lets a test watch an object from outside. The flag belongs to the test and must outlive the
// component, because it is read after the component is gone; onUpdate runs code in the middle of a
// frame.
struct Counter : engine::Cloneable<Counter> {
    int updates = 0;
    bool* destroyed = nullptr;
    std::function<void()> onUpdate;
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override {
        if (destroyed) *destroyed = true;
    }
};

class SceneManagerTest : public enginetest::EngineFixture {
  protected:
    // Set again for each test, which matters because one test points the folder elsewhere and does
    // not put it back.
    SceneManagerTest() { SceneManager::SetSceneFolder(kScenes); }

    // Both halves of the tap are queued before a frame runs, and the frames that follow let the
    // input system deliver them.
    void Tap(engine::Vector2 design) {
        engine::Input::InjectPointerDownAt(design);
        engine::Input::InjectPointerUpAt(design);
        Frames(2);
    }
};

TEST_F(SceneManagerTest, BuildsObjectsTransformsAndComponentFieldsFromTheFile) {
    ASSERT_TRUE(SceneManager::LoadScene("engine_menu"));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "engine_menu");
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    GameObject* panel = GameObject::Find("Canvas/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->localPosition(), (engine::Vector3{0, 100, 0}));
    EXPECT_EQ(panel->transform()->localEulerAngles(), (engine::Vector3{0, 0, 15}));
    EXPECT_EQ(panel->transform()->localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(panel->transform()->sizeDelta(), (engine::Vector2{400, 300}));
    auto* image = panel->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite(), "panel_bg");
    // Colours in the file are bytes, so half strength is 128 / 255, about 0.502, and not exactly
    // 0.5.
    EXPECT_NEAR(image->color().g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(image->color().a, 128.0f / 255.0f, 1e-6f);

    auto* title = GameObject::Find("Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->text(), "みせさきの夏");
    EXPECT_EQ(title->alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(title->transform()->pivot(), (engine::Vector2{0, 1}));
    EXPECT_EQ(title->transform()->localPosition().z, 1.0f);

    // Hidden parts of windows exist and are found by path below their canvas.
    GameObject* option = GameObject::Find("Canvas-option");
    // The canvas itself is active and can be found by name, while its hidden window is reached
    // through the transform.
    ASSERT_NE(option, nullptr);
    EXPECT_NE(option->transform()->Find("DocumentRoot/BUTTON_close"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas-option/DocumentRoot/BUTTON_close"), nullptr);
}

TEST_F(SceneManagerTest, AFileThatCannotBeReadLeavesTheLoadedScenesAsTheyWere) {
    ASSERT_TRUE(SceneManager::LoadScene("engine_menu"));
    // The name with folder parts leads back to a scene that loads under its plain name, so it is
    // the form of the name that gets it refused.
    for (const char* name : {"engine_absent", "engine_broken", "../scenes/engine_next", ""}) {
        // The error list grows over the whole test, so each name is measured against the count
        // just before it.
        size_t reported = errors.size();
        EXPECT_FALSE(SceneManager::LoadScene(name)) << name;
        EXPECT_GT(errors.size(), reported) << name;
        EXPECT_EQ(SceneManager::sceneCount(), 1) << name;
        EXPECT_NE(GameObject::Find("Canvas"), nullptr) << name;

        // A failed background load still returns an operation. It is already done, with no frame
        // run, and carries the reason, so a caller waiting on isDone() does not wait for good.
        auto operation = SceneManager::LoadSceneAsync(name);
        ASSERT_NE(operation, nullptr);
        EXPECT_TRUE(operation->isDone()) << name;
        EXPECT_FALSE(operation->error().empty()) << name;
    }
    EXPECT_TRUE(ErrorMentions("engine_broken.json is not valid JSON"));
}

TEST_F(SceneManagerTest, BrokenEntriesAreReportedWithTheirPlaceAndSkipped) {
    // Faulty entries do not fail the load: the scene is built from what can be read, and each
    // problem is reported.
    ASSERT_TRUE(SceneManager::LoadScene("engine_faulty"));
    GameObject* good = GameObject::Find("Good");
    ASSERT_NE(good, nullptr);
    // A field that cannot be read leaves its default: white for the colour here, zero for the
    // position below. A stored call that cannot be resolved is not added at all.
    EXPECT_EQ(good->GetComponent<engine::Image>()->color(), engine::Color::white());
    GameObject* odd = GameObject::Find("Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(odd->GetComponent<engine::Button>()->onClick().persistentCalls().size(), 0u);
    for (const char* text :
         {"Good [Image]: field \"color\"", "\"position\" should be",
          "unknown component type \"NoSuchComponent\"", "no object at \"Odd/Missing\"",
          "unknown call \"Explode\"", "not an object"}) {
        EXPECT_TRUE(ErrorMentions(text)) << text;
    }
    EXPECT_TRUE(ErrorMentions("engine_faulty.json"));
}

TEST_F(SceneManagerTest, ABackgroundLoadWaitsForActivationThenReplacesTheScene) {
    ASSERT_TRUE(SceneManager::LoadScene("engine_menu"));
    bool menuDestroyed = false;
    GameObject::Find("Canvas")->AddComponent<Counter>()->destroyed = &menuDestroyed;

    auto operation = SceneManager::LoadSceneAsync("engine_next");
    operation->SetAllowSceneActivation(false);
    Frames(3);
    // While activation is held back, progress stops at 0.9 and the new objects stay out of sight,
    // so the last tenth stands for the switch itself. Waiting for 1.0 before allowing activation
    // would never end.
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("NextRoot"), nullptr);
    EXPECT_NE(GameObject::Find("Canvas"), nullptr);

    // The swap happens in the next frame, not inside this call, so a frame has to run before the
    // results are checked.
    operation->SetAllowSceneActivation(true);
    Frames();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "engine_next");
    EXPECT_NE(GameObject::Find("NextRoot/Leaf"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas"), nullptr);
    EXPECT_TRUE(menuDestroyed);
}

TEST_F(SceneManagerTest, AnAdditiveLoadKeepsThePreviousScene) {
    ASSERT_TRUE(SceneManager::LoadScene("engine_menu"));
    auto operation = SceneManager::LoadSceneAsync("engine_next", LoadSceneMode::Additive);
    Frames();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_NE(GameObject::Find("Canvas"), nullptr);
    EXPECT_NE(GameObject::Find("NextRoot"), nullptr);
    // Scenes are listed in the order they were loaded, so the added one comes second.
    EXPECT_EQ(SceneManager::GetSceneAt(0)->name(), "engine_menu");
    EXPECT_EQ(SceneManager::GetSceneByName("engine_next"), SceneManager::GetSceneAt(1));
}

TEST_F(SceneManagerTest, ALargeSceneIsBuiltOverSeveralFrames) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "engine_scene_test";
    std::filesystem::create_directories(folder);
    {
        // The inner block closes the stream, so the whole file is on disk before the load below
        // opens it.
        std::ofstream out(folder / "big.json");
        out << R"({"objects": [)";
        for (int i = 0; i < 500; ++i) out << (i ? "," : "") << R"({"name": "Item)" << i << R"("})";
        out << "]}";
    }
    SceneManager::SetSceneFolder(folder);
    auto operation = SceneManager::LoadSceneAsync("big");
    Frames();
    // One frame must make some progress without finishing. A build done in one go would already
    // stand at 0.9 or more.
    EXPECT_GT(operation->progress(), 0.0f);
    EXPECT_LT(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    float last = operation->progress();
    int frames = 1;
    // The limit of 20 frames turns a load that hangs into a failed check instead of an endless
    // loop.
    while (!operation->isDone() && frames < 20) {
        Frames();
        ++frames;
        EXPECT_GE(operation->progress(), last);
        last = operation->progress();
    }
    EXPECT_TRUE(operation->isDone());
    EXPECT_GT(frames, 2);
    EXPECT_NE(GameObject::Find("Item499"), nullptr);
    std::filesystem::remove_all(folder);
}

TEST_F(SceneManagerTest, ObjectsMarkedToSurviveKeepRunningAcrossLoads) {
    ASSERT_TRUE(SceneManager::LoadScene("engine_menu"));
    GameObject* sound = GameObject::Create("SoundManager");
    GameObject* child = GameObject::Create("Channel", sound->transform());
    bool destroyed = false;
    auto* counter = sound->AddComponent<Counter>();
    counter->destroyed = &destroyed;
    Object::DontDestroyOnLoad(child);  // moves the whole top object
    Frames(2);

    ASSERT_TRUE(SceneManager::LoadScene("engine_next"));
    Frames(2);
    EXPECT_FALSE(destroyed);
    // Two frames before the load and two after make four: the load neither adds an update nor
    // loses one.
    EXPECT_EQ(counter->updates, 4);
    EXPECT_EQ(GameObject::Find("SoundManager"), sound);
    EXPECT_EQ(GameObject::Find("SoundManager/Channel"), child);
    EXPECT_EQ(&SceneManager::dontDestroyOnLoadScene(), sound->scene());
    // The scene that holds the survivors is not counted among the loaded ones.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("Canvas"), nullptr);

    // The pointers to the object and its counter dangle after this line, so only the local flag
    // may be read.
    runtime.reset();  // the end of the app takes the survivors too
    EXPECT_TRUE(destroyed);
}

TEST_F(SceneManagerTest, ALoadAskedForDuringAnUpdateHappensAfterTheFrame) {
    ASSERT_TRUE(SceneManager::LoadScene("engine_menu"));
    GameObject* caller = GameObject::Find("Canvas");
    // The raw pointer serves while the object lives; the reference can still be asked once the
    // load has destroyed it.
    engine::Ref<GameObject> callerRef(caller);
    auto* counter = caller->AddComponent<Counter>();
    bool stillHere = false;
    // Inside an update the call returns true at once but only books the load. Swapping scenes on
    // the spot would destroy the object whose update is still running.
    counter->onUpdate = [&] {
        ASSERT_TRUE(SceneManager::LoadScene("engine_next"));
        stillHere = GameObject::Find("Canvas") == caller;
    };
    Frames();
    EXPECT_TRUE(stillHere);
    EXPECT_FALSE(callerRef);
    EXPECT_NE(GameObject::Find("NextRoot"), nullptr);
}

TEST_F(SceneManagerTest, AButtonsStoredCallRunsWhenItIsTapped) {
    ASSERT_TRUE(SceneManager::LoadScene("engine_menu"));
    GameObject* panel = GameObject::Find("Canvas/Panel");
    auto* button = GameObject::Find("BUTTON_close")->GetComponent<engine::Button>();
    int codeCalls = 0;
    button->onClick().AddListener([&] { ++codeCalls; });
    // Clears the listeners added from code only, so codeCalls has to stay 0 while the call from
    // the scene file still hides the panel.
    button->onClick().RemoveAllListeners();  // the stored call stays
    Frames();

    Tap({0, -300});
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(codeCalls, 0);
}

TEST_F(SceneManagerTest, TemplatesComeFromTheLoadedScenesAndTheResourceFolder) {
    ASSERT_TRUE(SceneManager::LoadScene("engine_menu"));
    // The returned template belongs to the engine, which is why it is const; scenes get copies
    // made with Instantiate.
    const GameObject* coin = engine::Resources::Load("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(GameObject::Find("Coin"), nullptr);  // a template is not in the scene

    GameObject* copy = Object::Instantiate(*coin, engine::Vector3{10, 20, 0});
    EXPECT_EQ(copy->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 5);
    EXPECT_EQ(copy->transform()->position(), (engine::Vector3{10, 20, 0}));
    EXPECT_NE(copy->transform()->Find("Shine"), nullptr);
    // A copy joins the active scene, although the template it came from is kept out of searches.
    EXPECT_EQ(copy->scene(), SceneManager::GetActiveScene());

    EXPECT_NE(engine::Resources::Load("engine_Drop"), nullptr);
    // A second request gives the same pointer, so a template from the folder is read once and
    // kept.
    EXPECT_EQ(engine::Resources::Load("engine_Drop"), engine::Resources::Load("engine_Drop"));
    EXPECT_EQ(engine::Resources::Load("NoSuchThing"), nullptr);
    EXPECT_TRUE(ErrorMentions("no template named \"NoSuchThing\""));

    ASSERT_TRUE(SceneManager::LoadScene("engine_next"));
    // The template pointer taken above is no longer valid here, so the name is looked up again
    // instead of reading through it.
    EXPECT_EQ(engine::Resources::Load("Coin"), nullptr);  // went with its scene
}

}  // namespace
