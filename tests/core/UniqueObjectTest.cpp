/*
 * Checks a component base that lets one object per class register as the instance. The class also
 * keeps a flag saying that the search for an instance has been done, and the order of asking and
 * adding decides whether OnAwake runs. Probe counts its OnAwake calls so that the tests can tell
 * these cases apart.
 */
#include "core/UniqueObject.h"

#include "CoreScene.h"
#include "core/DataError.h"
#include "engine/Cloneable.h"
#include "engine/SceneManager.h"

namespace {

class Probe : public engine::Cloneable<Probe, UniqueObject<Probe>> {
  public:
    int awakeCount = 0;
    // Counts over all Probes, because the counter of a destroyed duplicate can no longer be read.
    static inline int awakeTotal = 0;

  protected:
    void OnAwake() override {
        ++awakeCount;
        ++awakeTotal;
    }
};

class UniqueObjectTest : public CoreScene {
  protected:
    // Instance and flag belong to the class and not to an object, so they are cleared to give the
    // next test a fresh start.
    void TearDown() override { ForgetManager<Probe>(); }
};

TEST_F(UniqueObjectTest, TheFirstObjectBecomesTheInstanceAndWakesOnce) {
    Probe* first = Add<Probe>("Probe");
    EXPECT_EQ(&Probe::instance(), first);
    EXPECT_EQ(first->awakeCount, 1);
    EXPECT_TRUE(Probe::isInitUniqueObject());
}

// Adds a Probe to a new object during its first update, as game code
// creating a manager mid-frame would.
class ProbeSpawner : public engine::Cloneable<ProbeSpawner> {
  protected:
    void Update() override {
        // Update runs in every frame, but only one duplicate is wanted.
        if (spawned_) return;
        spawned_ = true;
        engine::GameObject::Create("Probe (1)")->AddComponent<Probe>();
    }

  private:
    bool spawned_ = false;
};

TEST_F(UniqueObjectTest, ADuplicateIsDestroyedWithoutWakingOrUnregistering) {
    Probe* first = Add<Probe>("Probe");
    // The total carries on from earlier tests, so only its change from here on means anything.
    const int woken = Probe::awakeTotal;
    Add<ProbeSpawner>("Spawner");
    Frame();  // the duplicate is made, then goes at the end of the frame
    EXPECT_EQ(engine::GameObject::Find("Probe (1)"), nullptr);
    EXPECT_EQ(Probe::awakeTotal, woken);
    EXPECT_EQ(&Probe::instance(), first);
    EXPECT_EQ(first->awakeCount, 1);
}

TEST_F(UniqueObjectTest, AskingBeforeTheCreationStepSkipsOnAwake) {
    EXPECT_EQ(Probe::FindInstance(), nullptr);  // marks Probe initialised
    // The flag is already set, so this object is found as the instance but its OnAwake is skipped.
    Probe* late = Add<Probe>("Probe");
    EXPECT_EQ(Probe::FindInstance(), late);
    EXPECT_EQ(late->awakeCount, 0);
}

TEST_F(UniqueObjectTest, TheInstancesDeathLetsTheNextObjectRegisterAndWake) {
    Probe* first = Add<Probe>("Probe");
    // The death of the instance clears the flag at once, without a frame in between, so the next
    // object counts as the first again.
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(Probe::isInitUniqueObject());
    Probe* next = Add<Probe>("Probe again");
    EXPECT_EQ(next->awakeCount, 1);
    EXPECT_EQ(&Probe::instance(), next);
}

TEST_F(UniqueObjectTest, AMissingManagerIsADataError) {
    EXPECT_THROW(Probe::instance(), DataError);
    EXPECT_TRUE(Probe::isInitUniqueObject());  // set in every case
}

TEST_F(UniqueObjectTest, AnInstanceMarkedToSurviveMovesToTheSurvivingScene) {
    auto* object = engine::GameObject::Create("Keeper");
    // The object stays inactive until isDontDestroyOnLoad is set, because the flag is acted on
    // when the component wakes.
    object->SetActive(false);
    Probe* probe = object->AddComponent<Probe>();
    probe->isDontDestroyOnLoad = true;
    object->SetActive(true);
    EXPECT_EQ(object->scene(), &engine::SceneManager::dontDestroyOnLoadScene());
    EXPECT_EQ(probe->awakeCount, 1);
}

}  // namespace
