#pragma once
// A tween of one value (a float, a vector or a colour) from what its getter
// reads when it starts to an end value, written through its setter.

#include <functional>

#include "engine/Color.h"
#include "engine/TweenCore.h"
#include "engine/TweenPool.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

// The arithmetic a tweened value needs; colours have no operators of their own.
namespace tween_math {

template <class T>
T Add(const T& a, const T& b) {
    return a + b;
}
template <class T>
T Sub(const T& a, const T& b) {
    return a - b;
}
template <class T>
T Scale(const T& a, float s) {
    return a * s;
}
inline Color Add(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color Sub(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color Scale(const Color& a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

}  // namespace tween_math

template <class T>
class Tweener : public TweenCore {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    void Setup(Getter getter, Setter setter, const T& end) {
        getter_ = std::move(getter);
        setter_ = std::move(setter);
        endGiven_ = end;
    }

    void Recycle() override { TweenPool<Tweener>::Give(this); }

  protected:
    void Startup() override {
        start_ = getter_ ? getter_() : T{};
        end_ = relative() ? tween_math::Add(start_, endGiven_) : ResolveEnd(start_, endGiven_);
    }

    void Render(int loop, double, double to, bool) override {
        if (setter_) setter_(ValueAt(loop, Progress(loop, to)));
    }

    // The end of an absolute tween, given where it starts.
    virtual T ResolveEnd(const T& start, const T& end) const {
        (void)start;
        return end;
    }

    // The value at a progress (0 to 1) of a loop. An Incremental loop starts
    // where the one before ended.
    virtual T ValueAt(int loop, float progress) const {
        using namespace tween_math;
        const T change = Sub(end_, start_);
        const T from =
            isIncremental() ? Add(start_, Scale(change, static_cast<float>(loop))) : start_;
        return Add(from, Scale(change, Eased(progress)));
    }

    void Clear() override {
        getter_ = nullptr;
        setter_ = nullptr;
    }

    T start_{};
    T end_{};
    T endGiven_{};

  private:
    Getter getter_;
    Setter setter_;
};

}  // namespace engine
