#pragma once
// The driving surface of a level as its track pieces lay it, seen from the side: runs of
// points (x along the level, y the height), each run one unbroken stretch of deck. A piece
// that begins where the last one ended carries the run on, so the deck under road, ramp and
// bumps is one solid with no seam for a wheel to catch on; a gap, a pool or a step in height
// starts a new run.

#include <optional>
#include <vector>

#include "platform/math/Vector2.h"

namespace fw::game {

/// How a stretch of surface looks. The paved looks share the one track collider; sand and
/// debris are loose ground the car's ray must tell apart (their own smoke), so their tops
/// are laid as colliders of their own, tagged with `SurfaceTag`.
enum class SurfaceLook { Asphalt, Ramp, Metal, Sand, Debris };
inline constexpr int kSurfaceLookCount = 5;

/// The tag of the collider a look's top is laid as; empty for the paved looks, which are part
/// of the untagged track collider.
inline const char* SurfaceTag(SurfaceLook look) {
  switch (look) {
    case SurfaceLook::Sand:
      return "Sand";
    case SurfaceLook::Debris:
      return "Derbies";
    default:
      return "";
  }
}
inline bool IsPaved(SurfaceLook look) {
  return *SurfaceTag(look) == '\0';
}

struct TrackRun {
  std::vector<Vector2> points;
  /// The look of the segment from points[i] to points[i + 1].
  std::vector<SurfaceLook> looks;
};

class Track {
 public:
  /// Deck width across the level (world z), metres.
  static constexpr float kWidth = 8.0f;
  /// Deck thickness under the surface, metres.
  static constexpr float kThickness = 1.0f;

  /// Adds a stretch of surface; its points go along increasing x. When its first point is
  /// where the current run ends, the run carries on; otherwise a new run starts.
  void Lay(const std::vector<Vector2>& points, SurfaceLook look);
  /// Ends the current run: the next stretch starts a new one even where this one ended.
  void Break() { broken_ = true; }

  /// The height of the surface at x, where a run covers it.
  std::optional<float> HeightAt(float x) const;
  const std::vector<TrackRun>& runs() const { return runs_; }

 private:
  std::vector<TrackRun> runs_;
  bool broken_ = true;
};

/// Samples a height profile into surface points: `height(t)` for t in [0, 1] over a stretch
/// from `start`, `length` long, in `segments` equal steps.
template <class HeightFn>
std::vector<Vector2> SampleProfile(Vector2 start, float length, int segments, HeightFn height) {
  std::vector<Vector2> points;
  points.reserve(static_cast<size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    points.push_back({start.x + length * t, start.y + height(t)});
  }
  return points;
}

}  // namespace fw::game
