#pragma once
// Recycles the tweens of one kind, so that starting a tween reuses the
// memory (and the reserved buffers) of a finished one. Pools live until the
// program ends and are never torn down, so nothing can reach a destroyed
// tween during exit.

#include <memory>
#include <vector>

namespace engine {

template <class T>
class TweenPool {
  public:
    // A fresh tween of duration seconds.
    static T* Take(double duration) {
        TweenPool& pool = instance();
        T* tween;
        if (pool.free_.empty()) {
            pool.all_.push_back(std::make_unique<T>());
            tween = pool.all_.back().get();
        } else {
            tween = pool.free_.back();
            pool.free_.pop_back();
        }
        tween->Reset(duration);
        return tween;
    }

    // Takes a finished tween back; its callbacks are released at once.
    static void Give(T* tween) {
        tween->Reset(0.0);
        instance().free_.push_back(tween);
    }

  private:
    static TweenPool& instance() {
        static TweenPool* pool = new TweenPool;
        return *pool;
    }

    std::vector<std::unique_ptr<T>> all_;
    std::vector<T*> free_;
};

}  // namespace engine
