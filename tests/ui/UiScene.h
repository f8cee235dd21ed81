#pragma once
// A running engine for the tests of the interface, in the shared test world:
// the game's texts, the window count and banner managers, and a game manager
// that does not run its start-up load. Windows and screens are made by the
// tests; frames are stepped by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioRecorder.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "support/TestWorld.h"

class GameManager;

class UiScene : public testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    UiScene();

    void Frame() { runtime.Step(kFrame); }
    void Seconds(float seconds);
    // The back key pressed and released, a frame after each.
    void Back();
    // A hidden window: an object with a "DocumentRoot" child and the given
    // buttons below it, and a MenuViewUtility.
    engine::GameObject* MakeWindow(const std::string& name,
                                   const std::vector<std::string>& buttons);
    int CountEffects(const std::string& clip) const { return TestWorld::CountEffects(clip); }
    void SetConstants(const std::vector<std::pair<std::string, float>>& values);

    TestWorld world;
    TestWorld::Store& store = world.store();
    engine::Runtime& runtime = *world.runtime;
    engine::AudioRecorder* audio = &TestWorld::audio();
    std::vector<std::string>& errors = world.errors;
    GameManager* game = nullptr;
};
