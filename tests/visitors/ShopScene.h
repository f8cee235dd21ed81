#pragma once
// A running engine holding the shop scene's managers, for the tests of the
// visitors, drops and the household, in the shared test world: a small
// character table the test shapes before Open(), the
// game's own texts and animations, create points 0 to 13 laid out in a
// row, the visitor, bubble and drop templates, and the counters the drops
// fly to. Frames are stepped by hand; pointer events go through the engine's
// injection like a player's.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Entity_CharaParam.h"
#include "engine/AudioRecorder.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "support/TestWorld.h"

class CharacterManager;
class Chara;
class GameManager;
class Uncle_Aunt;
class coinManager;

class ShopScene : public testing::Test {
  protected:
    static constexpr int kPoints = 14;
    static constexpr float kFrame = 1.0f / 30.0f;

    ShopScene();

    // Builds the roster from `characters` and loads it from the store.
    void Open();
    // A row that visits at point with weight; coins per tap before the
    // factor of ten.
    void Visits(int row, int point, int weight, int dropCoin = 1);
    void SetConstant(const std::string& name, float value);

    void Frame(float dt = kFrame) { runtime.Step(dt); }
    void Frames(int count);
    void Seconds(float seconds);
    // A press and a release at a design point, a frame after each.
    void Tap(engine::Vector2 point);

    // The visitor standing at a create point, or null.
    Chara* VisitorAt(int point) const;
    int CountVisitors() const;
    int CountEffects(const std::string& clip) const { return TestWorld::CountEffects(clip); }
    // An error mentioning part was logged.
    bool Logged(const std::string& part) const { return world.ErrorLogged(part); }

    TestWorld world;
    TestWorld::Store& store = world.store();
    engine::Runtime& runtime = *world.runtime;
    engine::AudioRecorder* audio = &TestWorld::audio();
    std::vector<std::string>& errors = world.errors;
    Entity_CharaParam characters;
    std::vector<std::pair<std::string, float>> constants;

    GameManager* game = nullptr;
    CharacterManager* roster = nullptr;
    coinManager* coins = nullptr;
    std::vector<engine::GameObject*> points;
    engine::GameObject* coinGoal = nullptr;
    engine::GameObject* ticketGoal = nullptr;
    std::unique_ptr<engine::GameObject> visitorTemplate;
    std::unique_ptr<engine::GameObject> bubbleTemplate;
    std::unique_ptr<engine::GameObject> coinTemplate;
    std::unique_ptr<engine::GameObject> ticketTemplate;

  private:
    void BuildTemplates();
    void BuildPoints();
};
