#pragma once
// The queue of new-character and new-place banners, as the layers below the
// interface see it. The interface plugs its banner manager in; until then a
// request is a fault of the scene.

#include <functional>

class BannerQueue {
  public:
    enum class TYPE { CHAR = 0, PLACE = 1 };
    using Sink = std::function<void(TYPE type, int id)>;

    static void SetSink(Sink sink);
    // DataError when nothing is plugged in.
    static void Add(TYPE type, int id);
};
