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
  for (const TrackRun& run : runs_) {
    if (x < run.points.front().x - kJoin || x > run.points.back().x + kJoin) continue;
    for (size_t i = 1; i < run.points.size(); ++i) {
      const Vector2 a = run.points[i - 1], b = run.points[i];
      if (x > b.x + kJoin) continue;
      if (b.x - a.x < kJoin) return b.y;
      const float t = std::clamp((x - a.x) / (b.x - a.x), 0.0f, 1.0f);
      return a.y + (b.y - a.y) * t;
    }
    return run.points.back().y;
  }
  return std::nullopt;
}

}  // namespace fw::game
