// The cost of one frame of the engine: a scene of 300 objects with 100
// running tweens and 50 buttons, stepped at 1/30 s. The budget is 0.33 ms
// per frame; the tweens alone should take a few microseconds.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchAllocations.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/TweenHelpers.h"

// Every allocation of the program is counted, to show the steady state of
// the tweens allocates nothing.
namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kObjects = 300;
constexpr int kButtons = 50;
constexpr int kTweens = 100;

// 10 panels of 29 pictures under one canvas (300 objects with the camera and
// the canvas); the first 50 pictures are buttons, the next 100 bob or spin.
class FrameScene {
  public:
    FrameScene() {
        Debug::SetEcho(false);
        GameObject::Create("UICamera")->AddComponent<Camera>();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->transform()->SetSizeDelta({640.0f, 1136.0f});
        int made = 2;
        for (int p = 0; made < kObjects; ++p) {
            GameObject* panel =
                GameObject::Create("Panel" + std::to_string(p), canvas->transform());
            ++made;
            for (int i = 0; i < 28 && made < kObjects; ++i, ++made) AddPicture(panel, made);
        }
        Tweens::Update(0.0f, 0.0f);
    }

    Runtime& runtime() { return runtime_; }

  private:
    void AddPicture(GameObject* panel, int index) {
        GameObject* picture =
            GameObject::Create("Picture" + std::to_string(index), panel->transform());
        Transform* t = picture->transform();
        t->SetLocalPosition({static_cast<float>(index % 20) * 30.0f - 300.0f,
                             static_cast<float>(index / 20) * 70.0f - 500.0f, 0.0f});
        t->SetSizeDelta({28.0f, 60.0f});
        picture->AddComponent<Image>();
        if (buttons_ < kButtons) {
            picture->AddComponent<Button>();
            ++buttons_;
        } else if (tweens_ < kTweens) {
            if (tweens_ % 2 == 0) {
                DOLocalMoveY(t, 6.0f, 0.4f).SetRelative().SetLoops(-1, LoopType::Yoyo);
            } else {
                DOLocalRotate(t, {0.0f, 0.0f, -360.0f}, 4.5f, RotateMode::FastBeyond360)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1);
            }
            ++tweens_;
        }
    }

    Runtime runtime_;
    int buttons_ = 0;
    int tweens_ = 0;
};

void BM_FrameIdle(benchmark::State& state) {
    FrameScene scene;
    const long long before = bench::Allocations();
    for (auto _ : state) scene.runtime().Step(kFrame);
    state.counters["allocations/frame"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    state.counters["tweens"] = Tweens::ActiveCount();
}
BENCHMARK(BM_FrameIdle)->Unit(benchmark::kMicrosecond);

// The pointer moves over the buttons every frame: raycasts and enter/exit events.
void BM_FramePointerMoving(benchmark::State& state) {
    FrameScene scene;
    float x = -300.0f;
    for (auto _ : state) {
        x = x > 300.0f ? -300.0f : x + 7.0f;
        Input::InjectPointerMoveAt({x, -480.0f});
        scene.runtime().Step(kFrame);
    }
}
BENCHMARK(BM_FramePointerMoving)->Unit(benchmark::kMicrosecond);

void BM_TweensOnly(benchmark::State& state) {
    Tweens::KillAll();
    float values[kTweens] = {};
    for (float& v : values) {
        Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    const long long before = bench::Allocations();
    for (auto _ : state) Tweens::Update(kFrame, kFrame);
    state.counters["allocations/frame"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(values);
    Tweens::KillAll();
}
BENCHMARK(BM_TweensOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
