/*
 * Moves a value along a smooth curve at even speed by turning progress into a distance along the
 * curve. Startup builds the node list from the start value and the waypoints, then Measure samples
 * the curve into a table of running lengths. ValueAt searches that table and hands the matching
 * stretch and parameter to PointOn, so it needs Startup to have run.
 */
#include "engine/PathTweener.h"

#include <algorithm>

namespace engine {

void PathTweener::SetupPath(Getter getter, Setter setter, const std::vector<Vector3>& waypoints,
                            int resolution) {
    Setup(std::move(getter), std::move(setter), waypoints.empty() ? Vector3{} : waypoints.back());
    waypoints_.assign(waypoints.begin(), waypoints.end());
    // At least 1, because the resolution is used as a divisor.
    resolution_ = std::clamp(resolution, 1, 100);
}

void PathTweener::Clear() {
    Tweener<Vector3>::Clear();
    waypoints_.clear();
    nodes_.clear();
    distances_.clear();
}

void PathTweener::Startup() {
    Tweener<Vector3>::Startup();
    nodes_.clear();
    nodes_.push_back(start_);
    for (Vector3 point : waypoints_) {
        // Each relative waypoint is an offset from the start, not from the point before: start x =
        // 1 with offsets 2 and 3 gives nodes at 1, 3 and 4.
        if (relative()) point += start_;
        // A repeated point adds a stretch of no length; the curve is the same without it.
        if (!(point == nodes_.back())) nodes_.push_back(point);
    }
    end_ = nodes_.back();
    Measure();
}

// Gives nodes_[i] at u = 0 and nodes_[i + 1] at u = 1, so neighbouring stretches meet. Needs i + 1
// to be a valid index.
Vector3 PathTweener::PointOn(size_t i, float u) const {
    // The ends repeat their own point as the outer control point.
    const Vector3& p0 = nodes_[i == 0 ? 0 : i - 1];
    const Vector3& p1 = nodes_[i];
    const Vector3& p2 = nodes_[i + 1];
    const Vector3& p3 = nodes_[std::min(i + 2, nodes_.size() - 1)];
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

// Entry k belongs to stretch k / resolution_, step k % resolution_; three nodes at resolution 10
// give 21 entries.
void PathTweener::Measure() {
    distances_.clear();
    distances_.push_back(0.0f);
    Vector3 last = nodes_.front();
    for (size_t i = 0; i + 1 < nodes_.size(); ++i) {
        for (int s = 1; s <= resolution_; ++s) {
            Vector3 point = PointOn(i, static_cast<float>(s) / static_cast<float>(resolution_));
            distances_.push_back(distances_.back() + (point - last).magnitude());
            last = point;
        }
    }
}

Vector3 PathTweener::ValueAt(int, float progress) const {
    if (nodes_.size() < 2 || distances_.back() <= 0.0f) return nodes_.back();
    // The clamp holds an easing that overshoots at the ends of the curve.
    const float wanted = std::clamp(Eased(progress), 0.0f, 1.0f) * distances_.back();
    // The sample just past the wanted distance, then the part of the step before it.
    auto it = std::lower_bound(distances_.begin() + 1, distances_.end(), wanted);
    if (it == distances_.end()) return nodes_.back();
    const size_t sample = static_cast<size_t>(it - distances_.begin()) - 1;
    const float step = *it - distances_[sample];
    const float within = step > 0.0f ? (wanted - distances_[sample]) / step : 0.0f;
    // With resolution 10, a hit on entry 13 gives sample 12: stretch 1, and for within = 0.5 a u
    // of (2 + 0.5) / 10 = 0.25.
    const size_t stretch = sample / static_cast<size_t>(resolution_);
    const float u =
        (static_cast<float>(sample % resolution_) + within) / static_cast<float>(resolution_);
    return PointOn(stretch, u);
}

}  // namespace engine
