#pragma once
// A move along a Catmull-Rom curve from the value at the start through each
// waypoint, at an even speed: `resolution` samples per stretch between two
// points measure the curve's length.

#include <vector>

#include "engine/Tweener.h"

namespace engine {

class PathTweener : public Tweener<Vector3> {
  public:
    void SetupPath(Getter getter, Setter setter, const std::vector<Vector3>& waypoints,
                   int resolution);
    void Recycle() override { TweenPool<PathTweener>::Give(this); }

  protected:
    void Startup() override;
    Vector3 ValueAt(int loop, float progress) const override;
    void Clear() override;

  private:
    // The point at parameter u (0 to 1) of stretch i (from nodes_[i] to nodes_[i + 1]).
    Vector3 PointOn(size_t i, float u) const;
    void Measure();

    std::vector<Vector3> waypoints_;
    std::vector<Vector3> nodes_;    // the start, then the waypoints without repeats
    std::vector<float> distances_;  // length of the curve up to each sample
    int resolution_ = 10;
};

}  // namespace engine
