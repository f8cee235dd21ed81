#pragma once
// A fresh engine for each test: one runtime, a design-sized screen, the log
// kept quiet and its errors collected so tests can check what was reported.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace enginetest {

class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture() {
        engine::Debug::SetEcho(false);
        listener_ = engine::Debug::AddListener([this](engine::LogType type, const std::string& m) {
            if (type == engine::LogType::Error) errors.push_back(m);
        });
        engine::Screen::SetSize(640, 1136);
        runtime = std::make_unique<engine::Runtime>();
    }

    ~EngineFixture() override {
        runtime.reset();
        engine::Debug::RemoveListener(listener_);
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) runtime->Step(1.0f / 30.0f);
    }

    bool ErrorMentions(const std::string& text) const {
        for (const auto& e : errors) {
            if (e.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::unique_ptr<engine::Runtime> runtime;
    std::vector<std::string> errors;

  private:
    int listener_ = 0;
};

}  // namespace enginetest
