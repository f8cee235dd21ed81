#pragma once
// The size of the window (or offscreen surface) in pixels. The back end
// sets it; cameras map the design canvas onto it.

namespace engine {

class Screen {
  public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
