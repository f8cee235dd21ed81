#pragma once
// Connects the engine's measuring hooks to our fonts and pictures: a label's
// preferred size (Text's measurer) and a picture's native size (the sprite
// catalog). The window, the headless runner and the test harness install
// them once at start, so the game lays out the same way with or without a
// display.

namespace engine {

class RendererHooks {
  public:
    static void Install();
};

}  // namespace engine
