#pragma once
// A pool sunk into the track, shared by deep water and lava: the track breaks for its length,
// and a basin of `depth` below the deck holds the liquid up to `level` below the deck. The
// basin is solid (floor, walls, ends), so what falls in stays in; its front wall can be glass
// so the car is seen going under.

#include <memory>
#include <string>

#include "levelgen/Piece.h"
#include "platform/math/Vector3.h"

namespace fw {
class GameObject;
class Material;
}  // namespace fw

namespace fw::game {

class LevelBuild;
class PieceParams;

struct PoolShape {
  float x0 = 0, x1 = 0;  ///< the pool's ends along the track
  float deck = 0;        ///< the track's height at the pool
  float depth = 4;       ///< basin floor, below the deck
  float level = 0.6f;    ///< liquid surface, below the deck

  float surface() const { return deck - level; }
  float floor() const { return deck - depth; }
  /// The liquid's box: centre and size.
  Vector3 liquidCentre() const;
  Vector3 liquidSize() const;
};

struct PoolDepth {
  float depth, level;
};

/// Reads a pool's `depth` and `level` (both below the deck, with these defaults), checking
/// that the liquid is at least 1 m deep.
PoolDepth ReadPoolDepth(PieceParams& params, float depth, float level, const char* liquid);

/// Builds the basin and returns the pool's own object (the liquid and its zone go under it).
GameObject* BuildBasin(LevelBuild& level, const std::string& name, const PoolShape& pool,
                       std::shared_ptr<Material> walls, std::shared_ptr<Material> front);

/// A track piece that is a pool: it breaks the track for its length.
class PoolPiece : public Piece {
 public:
  PoolPiece(float length, float depth, float level)
      : length_(length), depth_(depth), level_(level) {}

  bool isTrack() const override { return true; }
  Vector2 Lay(Vector2 from, Track& track) override;

 protected:
  PoolShape Shape() const { return {start.x, start.x + length_, start.y, depth_, level_}; }

  float length_, depth_, level_;
};

}  // namespace fw::game
