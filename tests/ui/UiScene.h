#pragma once
// A running engine for the tests of the interface: an in-memory store, a
// silent audio recorder, the game's texts, the window count and banner
// managers, and a game manager that does not run its start-up load. Windows
// and screens are made by the tests; frames are stepped by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioRecorder.h"
#include "engine/GameObject.h"
#include "engine/MemoryStore.h"
#include "engine/Runtime.h"

class GameManager;

class UiScene : public testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    UiScene();
    ~UiScene() override;

    void Frame() { runtime.Step(kFrame); }
    void Seconds(float seconds);
    // The back key pressed and released, a frame after each.
    void Back();
    // A hidden window: an object with a "DocumentRoot" child and the given
    // buttons below it, and a MenuViewUtility.
    engine::GameObject* MakeWindow(const std::string& name,
                                   const std::vector<std::string>& buttons);
    int CountEffects(const std::string& clip) const;
    void SetConstants(const std::vector<std::pair<std::string, float>>& values);

    engine::MemoryStore store;
    engine::Runtime runtime;
    engine::AudioRecorder* audio = nullptr;
    GameManager* game = nullptr;
    std::vector<std::string> errors;

  private:
    int logListener = 0;
};
