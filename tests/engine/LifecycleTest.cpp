// The component lifecycle and the frame order: wake-up rules, Start before
// the first Update, deferred and immediate destruction during updates.

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/Cloneable.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/TweenHelpers.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::Cloneable;
using engine::GameObject;
using engine::Object;
using engine::Ref;
using Log = std::vector<std::string>;

// Writes each lifecycle call as "label:step" into a log it doesn't own, so the log must outlive
// it. Several recorders can share one log, which then shows their order relative to each other.
// Without a log it notes nothing but still runs onUpdate.
class Recorder : public Cloneable<Recorder> {
  public:
    Recorder(Log* log = nullptr, std::string label = "R") : log_(log), label_(std::move(label)) {}

    // Called after "Update" is noted, so the log has the step even when the callback destroys
    // objects.
    std::function<void(Recorder&)> onUpdate;

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* what) {
        if (log_) log_->push_back(label_ + ":" + what);
    }

    Log* log_;
    std::string label_;
};

class Thrower : public Cloneable<Thrower> {
  protected:
    void Update() override { throw std::runtime_error("table row missing"); }
};

class LifecycleTest : public enginetest::EngineFixture {
  protected:
    // The recorders write into log until the runtime takes them down.
    ~LifecycleTest() override { runtime.reset(); }
    // As a member of the derived class this would be destroyed before the base's runtime. Ending
    // the runtime in the destructor above lets OnDisable and OnDestroy write to a log that still
    // exists.
    Log log;
};

TEST_F(LifecycleTest, RunsEachStepInOrderAcrossFramesAndVisibility) {
    GameObject* go = GameObject::Create("Manager");
    go->AddComponent<Recorder>(&log);
    // Adding to an active object wakes the component before AddComponent returns; Start waits for
    // the first frame.
    EXPECT_EQ(log, (Log{"R:Awake", "R:OnEnable"}));

    Frames(2);
    // Hiding and showing between frames calls OnDisable and OnEnable at once, but neither Awake
    // nor Start a second time.
    go->SetActive(false);
    go->SetActive(true);
    Object::Destroy(go);  // outside a frame: at once

    EXPECT_EQ(log,
              (Log{"R:Awake", "R:OnEnable", "R:Start", "R:Update", "R:LateUpdate", "R:Update",
                   "R:LateUpdate", "R:OnDisable", "R:OnEnable", "R:OnDisable", "R:OnDestroy"}));
}

TEST_F(LifecycleTest, AnObjectCreatedInsideAnInactiveParentWakesWhenShown) {
    GameObject* window = GameObject::Create("Window");
    // The parent must be hidden before the component is added, or Awake would run on adding.
    window->SetActive(false);
    GameObject* button = GameObject::Create("Button", window->transform());
    button->AddComponent<Recorder>(&log);
    Frames();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(button->activeInHierarchy());
    // activeSelf is the object's own flag and ignores the hidden parent; activeInHierarchy takes
    // it into account.
    EXPECT_TRUE(button->activeSelf());

    window->SetActive(true);
    EXPECT_EQ(log, (Log{"R:Awake", "R:OnEnable"}));
    Frames();
    EXPECT_EQ(log.back(), "R:LateUpdate");
    EXPECT_EQ(log[2], "R:Start");
}

TEST_F(LifecycleTest, ADisabledComponentWakesButWaitsForItsEnableToStart) {
    GameObject* go = GameObject::Create("Go");
    auto* r = go->AddComponent<Recorder>(&log);
    r->SetEnabled(false);  // Awake and OnEnable ran on adding; now it sleeps
    // Drops the wake-up entries, so what follows shows only what happens from the disabled state
    // on.
    log.clear();
    Frames();
    EXPECT_TRUE(log.empty());
    r->SetEnabled(true);
    Frames();
    EXPECT_EQ(log, (Log{"R:OnEnable", "R:Start", "R:Update", "R:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* child = GameObject::Create("Child", b->transform());
    auto* killer = a->AddComponent<Recorder>(&log, "A");
    b->AddComponent<Recorder>(&log, "B");
    child->AddComponent<Recorder>(&log, "C");
    // The refs turn false once their objects are gone, which the raw pointers b and child can't
    // show.
    Ref<GameObject> bRef(b), childRef(child);
    // One frame gets the Start calls out of the way, so that the cleared log holds nothing but the
    // frame under test.
    Frames();
    log.clear();

    // The callback holds b as a raw pointer, so only one frame may run with it; in a second one it
    // would pass on a dead object.
    killer->onUpdate = [b](Recorder&) { Object::Destroy(b); };
    Frames();

    // B and its child still ran this frame, then went, children included.
    EXPECT_EQ(log,
              (Log{"A:Update", "B:Update", "C:Update", "A:LateUpdate", "B:LateUpdate",
                   "C:LateUpdate", "B:OnDisable", "C:OnDisable", "B:OnDestroy", "C:OnDestroy"}));
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
}

TEST_F(LifecycleTest, DestroyingImmediatelyDuringUpdatesIsSafe) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* killer = a->AddComponent<Recorder>(&log, "A");
    b->AddComponent<Recorder>(&log, "B");
    Frames();
    log.clear();

    // A removes B, which comes later in the update list, and then itself.
    killer->onUpdate = [b, a](Recorder&) {
        // B goes before its turn, so it has no Update in this frame. A is only marked by Destroy
        // and still gets its LateUpdate before it is taken down.
        Object::DestroyImmediate(b);
        Object::Destroy(a);
    };
    Frames();
    EXPECT_EQ(log, (Log{"A:Update", "B:OnDisable", "B:OnDestroy", "A:LateUpdate", "A:OnDisable",
                        "A:OnDestroy"}));
    Frames();  // the update list has no holes left to trip over
    // Still the six entries from before: the extra frame called nothing on either object.
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("Go");
    auto* r = go->AddComponent<Recorder>(&log);
    Ref<Recorder> ref(r);
    Object::Destroy(r);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::Find("Go"), go);
    EXPECT_EQ(log.back(), "R:OnDestroy");
}

TEST_F(LifecycleTest, DestroyingAnObjectStopsTheTweensOnItAndItsParts) {
    GameObject* go = GameObject::Create("Drop");
    GameObject* child = GameObject::Create("Shadow", go->transform());
    auto* image = child->AddComponent<engine::Image>();
    // The three tweens cover the destroyed object's transform, a component on its child and the
    // child's transform, so stopping only those on the root would not be enough.
    engine::Tween move = engine::DOLocalMoveY(go->transform(), 100, 1);
    engine::Tween fade = engine::DOFade(image, 0, 1);
    engine::Tween own = engine::DOScale(child->transform(), 2, 1);
    Frames();
    ASSERT_TRUE(move.IsActive() && fade.IsActive() && own.IsActive());

    auto* killer = GameObject::Create("Killer")->AddComponent<Recorder>();
    // This callback runs in each of the three frames while the object goes in the first, hence a
    // Ref where a raw pointer would dangle.
    killer->onUpdate = [target = Ref<GameObject>(go)](Recorder&) { Object::Destroy(target.get()); };
    Frames(3);  // the tweens would touch freed memory if they still ran
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(own.IsActive());
}

TEST_F(LifecycleTest, AFailingUpdateIsReportedAndTheFrameGoesOn) {
    GameObject* go = GameObject::Create("Broken");
    // The thrower sits on the same object as the recorder, so two recorded updates show that the
    // exception costs neither its neighbour's turn nor the next frame.
    go->AddComponent<Thrower>();
    go->AddComponent<Recorder>(&log);
    Frames(2);
    EXPECT_TRUE(ErrorMentions("table row missing"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "R:Update"), 2);
}

TEST_F(LifecycleTest, TheRuntimeTakesEverythingDownWhenItEnds) {
    GameObject::Create("Go")->AddComponent<Recorder>(&log);
    // No frame has run, so the log has no Start, yet the component is still disabled and destroyed
    // in order.
    runtime.reset();
    EXPECT_EQ(log, (Log{"R:Awake", "R:OnEnable", "R:OnDisable", "R:OnDestroy"}));
}

}  // namespace
