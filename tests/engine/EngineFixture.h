#pragma once
// A fresh engine for each test, in the shared test world with no game
// components: one runtime, a design-sized screen, the log kept quiet and its
// errors collected so tests can check what was reported.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "support/TestWorld.h"

namespace enginetest {

class EngineFixture : public ::testing::Test {
  protected:
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) runtime->Step(1.0f / 30.0f);
    }

    bool ErrorMentions(const std::string& text) const { return world.ErrorLogged(text); }

    TestWorld world{{.layers = TestWorld::Layers::Engine}};
    std::unique_ptr<engine::Runtime>& runtime = world.runtime;
    std::vector<std::string>& errors = world.errors;
};

}  // namespace enginetest
