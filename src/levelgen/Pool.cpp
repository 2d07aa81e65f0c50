/*
 * Works out the box a pool's liquid fills and builds the solid basin round it. ReadPoolDepth
 * checks the two depths as parameters are read, Lay opens the gap in the track, and BuildBasin
 * closes that gap from below with a floor, ends and side walls under one root object.
 */
#include "levelgen/Pool.h"

#include "levelgen/LevelBuild.h"
#include "levelgen/PieceParams.h"
#include "levelgen/Track.h"
#include "levelgen/TrackMesh.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace fw::game {
namespace {

constexpr float kWall = 0.4f;

}  // namespace

Vector3 PoolShape::liquidCentre() const {
  return {(x0 + x1) * 0.5f, (floor() + surface()) * 0.5f, 0.0f};
}

Vector3 PoolShape::liquidSize() const {
  return {x1 - x0 - 2.0f * kWall, surface() - floor(), Track::kWidth};
}

GameObject* BuildBasin(LevelBuild& level, const std::string& name, const PoolShape& pool,
                       std::shared_ptr<Material> walls, std::shared_ptr<Material> front) {
  GameObject* root = level.Object(name, {(pool.x0 + pool.x1) * 0.5f, pool.deck, 0.0f});
  const float length = pool.x1 - pool.x0;
  const float mid = (pool.x0 + pool.x1) * 0.5f;
  const float w = Track::kWidth * 0.5f;
  // Floor, below the liquid.
  level.SolidBox(name + " floor", {mid, pool.floor() - 0.5f, 0.0f},
                 {length, 1.0f, Track::kWidth + 2.0f * kWall}, walls, root->transform());
  // The ends stop just under the deck, inside the pool, so they never stand above the road.
  const float endHeight = pool.depth - 0.05f;
  for (float x : {pool.x0 + kWall * 0.5f, pool.x1 - kWall * 0.5f}) {
    level.SolidBox(name + " end", {x, pool.floor() + endHeight * 0.5f, 0.0f},
                   {kWall, endHeight, Track::kWidth}, walls, root->transform());
  }
  // Side walls up to the deck's height.
  level.SolidBox(name + " back", {mid, pool.floor() + pool.depth * 0.5f, w + kWall * 0.5f},
                 {length, pool.depth, kWall}, walls, root->transform());
  level.SolidBox(name + " front", {mid, pool.floor() + pool.depth * 0.5f, -w - kWall * 0.5f},
                 {length, pool.depth, kWall}, front, root->transform());
  // The floor slab is 1 m thick with its top at floor(), so the supports meet its bottom face,
  // level along the whole pool.
  const float underside = pool.floor() - 1.0f;
  BuildSupports(level, name, pool.x0, pool.x1, [underside](float) { return underside; });
  return root;
}

PoolDepth ReadPoolDepth(PieceParams& params, float depth, float level, const char* liquid) {
  PoolDepth d;
  d.depth = params.Number("depth", depth, 1.5f, 20.0f);
  d.level = params.Number("level", level, 0.0f, 5.0f);
  // Compared only while the parameters are still good. With depth 4, level 3 passes and 3.1 fails.
  if (params.ok() && d.level > d.depth - 1.0f) {
    params.Fail(fmt::format(
        "parameter \"level\": the {} must be at least 1 m deep (level < depth - 1)", liquid));
  }
  return d;
}

// The far end keeps the height of the near one, so the road goes on level after the pool.
Vector2 PoolPiece::Lay(Vector2 from, Track& track) {
  track.Break();
  return from + Vector2(length_, 0.0f);
}

}  // namespace fw::game
