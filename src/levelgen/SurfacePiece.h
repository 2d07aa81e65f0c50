#pragma once
// A track piece that is nothing but driving surface: a height profile over its length (road,
// ramp, kicker, bumps). It lays its profile into the track; the deck under it, with its
// looks and supports, is built per run, so consecutive surface pieces make one solid.

#include "levelgen/Piece.h"
#include "levelgen/PieceParams.h"
#include "levelgen/Track.h"

namespace fw::game {

class SurfacePiece : public Piece {
 public:
  SurfacePiece(float length, int segments, SurfaceLook look)
      : length_(length), segments_(segments), look_(look) {}

  bool isTrack() const override { return true; }
  Vector2 Lay(Vector2 from, Track& track) override {
    std::vector<Vector2> points =
        SampleProfile(from, length_, segments_, [this](float t) { return Height(t); });
    track.Lay(points, look_);
    return points.back();
  }
  void Build(LevelBuild&) const override {}

  /// The height above the piece's start at a fraction t (0..1) of its length.
  virtual float Height(float t) const = 0;

 protected:
  float length_;
  int segments_;
  SurfaceLook look_;
};

/// A surface piece's `surface` parameter: "paved" keeps the piece's own look; "sand" and
/// "debris" lay it as loose ground (its own look and tagged collider).
inline SurfaceLook SurfaceOption(PieceParams& params, SurfaceLook paved) {
  const std::string surface = params.Choice("surface", "paved", {"paved", "sand", "debris"});
  return surface == "sand" ? SurfaceLook::Sand : surface == "debris" ? SurfaceLook::Debris : paved;
}

}  // namespace fw::game
