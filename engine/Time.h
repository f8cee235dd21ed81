#pragma once
// Frame timing. The runtime advances it at the start of every frame.

namespace engine {

class Time {
  public:
    // Seconds of this frame, times timeScale.
    static float deltaTime();
    // Seconds of this frame, whatever timeScale says.
    static float unscaledDeltaTime();
    static float timeScale();
    // Negative values count as 0 (time stands still).
    static void SetTimeScale(float scale);
    // Scaled and unscaled seconds since the runtime started.
    static double time();
    static double unscaledTime();
    static int frameCount();

    // Wishes for the frame loop (the window back end honours them):
    // -1 = the platform's default rate; vSyncCount 0 = no vertical sync.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int vSyncCount();
    static void SetVSyncCount(int count);

    // Used by the runtime.
    static void BeginFrame(float dt);
    static void Reset();
};

}  // namespace engine
