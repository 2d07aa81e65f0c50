#include "levelgen/Track.h"

#include <algorithm>
#include <cmath>

namespace fw::game {
namespace {

constexpr float kJoin = 1e-3f;

bool Same(Vector2 a, Vector2 b) {
  return std::abs(a.x - b.x) < kJoin && std::abs(a.y - b.y) < kJoin;
}

}  // namespace

void Track::Lay(const std::vector<Vector2>& points, SurfaceLook look) {
  if (points.size() < 2) return;
  if (broken_ || runs_.empty() || !Same(runs_.back().points.back(), points.front())) {
    runs_.push_back({});
    runs_.back().points.push_back(points.front());
  }
  // The first point is where the run already ends (or has just begun).
  TrackRun& run = runs_.back();
  for (size_t i = 1; i < points.size(); ++i) {
    run.points.push_back(points[i]);
    run.looks.push_back(look);
  }
  broken_ = false;
}

std::optional<float> Track::HeightAt(float x) const {
  // Runs go along increasing x, and so do the points of a run: search rather than walk, so
  // that a level of many pieces that each ask for the height loads in linear time. The first
  // run (and segment) that reaches x is the one a walk would have found.
  auto run = std::lower_bound(runs_.begin(), runs_.end(), x, [](const TrackRun& r, float at) {
    return r.points.back().x + kJoin < at;
  });
  for (; run != runs_.end(); ++run) {
    if (x < run->points.front().x - kJoin) return std::nullopt;
    if (x > run->points.back().x + kJoin) continue;
    const auto& points = run->points;
    auto b = std::lower_bound(points.begin() + 1, points.end(), x,
                              [](Vector2 p, float at) { return p.x + kJoin < at; });
    if (b == points.end()) return points.back().y;
    const Vector2 a = *(b - 1);
    if (b->x - a.x < kJoin) return b->y;
    const float t = std::clamp((x - a.x) / (b->x - a.x), 0.0f, 1.0f);
    return a.y + (b->y - a.y) * t;
  }
  return std::nullopt;
}

}  // namespace fw::game
