/*
 * Keeps one set of clock values for the whole program, which BeginFrame advances and the getters
 * read. Between two calls of BeginFrame the times stay constant, so all code in a frame sees the
 * same values.
 */
#include "engine/Time.h"

namespace engine {
namespace {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    int frameCount = 0;
    int targetFrameRate = -1;
    int vSyncCount = 1;
};

TimeState& state() {
    static TimeState s;
    return s;
}

}  // namespace

float Time::deltaTime() {
    return state().deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Written so that NaN fails the comparison too and becomes 0.
    state().timeScale = scale > 0.0f ? scale : 0.0f;
}
double Time::time() {
    return state().time;
}
double Time::unscaledTime() {
    return state().unscaledTime;
}
int Time::frameCount() {
    return state().frameCount;
}
int Time::targetFrameRate() {
    return state().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    state().targetFrameRate = fps;
}
int Time::vSyncCount() {
    return state().vSyncCount;
}
void Time::SetVSyncCount(int count) {
    state().vSyncCount = count < 0 ? 0 : count;
}

void Time::BeginFrame(float dt) {
    TimeState& s = state();
    s.unscaledDeltaTime = dt;
    // The scale is applied here once: dt 0.02 at scale 0.5 gives 0.01. A scale set later in the
    // frame shows in deltaTime only from the next frame.
    s.deltaTime = dt * s.timeScale;
    s.unscaledTime += dt;
    s.time += s.deltaTime;
    ++s.frameCount;
}

void Time::Reset() {
    // Also puts the time scale and the frame rate wishes back to their defaults.
    state() = TimeState{};
}

}  // namespace engine
