// Scene references read as required or optional: what a scene leaves out
// or points wrongly is reported once, while it loads.

#include <filesystem>
#include <fstream>

#include "engine/Button.h"
#include "engine/Cloneable.h"
#include "engine/ComponentReader.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "support/TempDir.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Need;

// Has one field for each kind of reference the reader resolves, so a case can break one kind and
// leave the others right. Only "may" is optional.
struct Wants : engine::Cloneable<Wants> {
    engine::Ref<GameObject> must;
    engine::Ref<GameObject> may;
    engine::Ref<engine::Button> button;
    const GameObject* bubble = nullptr;
    // Only the length is kept; it stays 0 unless the reader hands a list over.
    size_t listed = 0;

    void ReadFields(engine::ComponentReader& reader) override {
        reader.Object("must", Need::Required, [this](GameObject* o) { must = o; });
        reader.Object("may", Need::Optional, [this](GameObject* o) { may = o; });
        reader.ComponentOf<engine::Button>("button", Need::Required,
                                           [this](engine::Button* b) { button = b; });
        reader.Prefab("bubble", Need::Required, [this](const GameObject* t) { bubble = t; });
        reader.Objects("list", Need::Required,
                       [this](std::vector<GameObject*> all) { listed = all.size(); });
    }
};

class ComponentReaderTest : public enginetest::EngineFixture {
  protected:
    ComponentReaderTest() {
        // Must come before any Load, because the scene file names the component by this string.
        engine::ComponentRegistry::Register<Wants>("Wants");
        engine::SceneManager::SetSceneFolder(folder.path());
    }

    // A scene with a target holding a button, a template, and one object
    // whose Wants entry has the given fields.
    void Load(const std::string& fields) {
        // The stream is a temporary that dies at the end of this statement, which flushes and
        // closes the file before LoadScene reads it. Each Load overwrites the file of the one
        // before.
        std::ofstream(folder.path() / "wants.json")
            << R"({"objects": [{"name": "Target", "components": [{"type": "Button"}]},
                             {"name": "Plain"},
                             {"name": "Holder", "components": [{"type": "Wants", )"
            << fields << R"(}]}],
                 "prefabs": [{"name": "Bubble"}]})";
        // The fault cases pass through here too: a bad reference is a logged error, and the scene
        // still has to load.
        ASSERT_TRUE(engine::SceneManager::LoadScene("wants"));
    }

    // Counts the messages that contain the text; a message holding it twice still adds one.
    int Count(const std::string& text) const {
        int n = 0;
        for (const std::string& e : errors) n += e.find(text) != std::string::npos;
        return n;
    }

    TempDir folder;
};

// Leaves "may" out, which must go unreported. It has no braces, so a case can append further
// fields to it.
const std::string kComplete =
    R"("must": "Target", "button": "Target", "bubble": "Bubble", "list": ["Plain"])";

TEST_F(ComponentReaderTest, ACompleteEntryLinksEverythingAndReportsNothing) {
    Load(kComplete);
    const Wants* wants = GameObject::Find("Holder")->GetComponent<Wants>();
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(wants->must.get(), GameObject::Find("Target"));
    EXPECT_EQ(wants->may.get(), nullptr);
    EXPECT_EQ(wants->button.get(), GameObject::Find("Target")->GetComponent<engine::Button>());
    ASSERT_NE(wants->bubble, nullptr);
    EXPECT_EQ(wants->listed, 1u);
}

TEST_F(ComponentReaderTest, EachFaultIsReportedOnceWithItsField) {
    struct Case {
        std::string fields;
        std::string report;
    };
    // Each case spoils a single field. An absent field, a null and an empty list all count as
    // missing when required, while a wrong type or an object without the component gets its own
    // message. The last case shows that optional excuses absence, not a path that leads nowhere.
    const Case cases[] = {
        {R"("button": "Target", "bubble": "Bubble", "list": ["Plain"])",
         "Holder [Wants]: field \"must\" is required"},
        {R"("must": null, "button": "Target", "bubble": "Bubble", "list": ["Plain"])",
         "field \"must\" is required"},
        {R"("must": "Target", "bubble": "Bubble", "list": ["Plain"])",
         "field \"button\" is required"},
        {R"("must": "Target", "button": "Plain", "bubble": "Bubble", "list": ["Plain"])",
         "field \"button\": \"Plain\" has no Button"},
        {R"("must": "Target", "button": "Target", "list": ["Plain"])",
         "field \"bubble\" is required"},
        {R"("must": "Target", "button": "Target", "bubble": "Bubble", "list": [])",
         "field \"list\" is required"},
        {R"("must": "Target", "button": "Target", "bubble": "Bubble", "list": 3)",
         "field \"list\" should be a list of strings"},
        {kComplete + R"(, "may": "Nowhere")", "field \"may\": no object at \"Nowhere\""},
    };
    for (const Case& c : cases) {
        // Errors pile up across loads in one test, so without this the second case would already
        // see two.
        errors.clear();
        Load(c.fields);
        // The total catches a second report in other words, which the count of the expected text
        // alone would let through.
        EXPECT_EQ(errors.size(), 1u) << c.fields;
        EXPECT_EQ(Count(c.report), 1) << c.fields << " -> " << (errors.empty() ? "" : errors[0]);
    }
}

}  // namespace
