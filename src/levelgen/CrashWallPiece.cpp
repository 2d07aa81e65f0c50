// "crashwall": a brick wall across the road `at` metres on, `height` metres high.
//
// A car body that runs into it faster than ExplosionCarTrigger::kCrashSpeed is destroyed;
// slower, the wall only stops it, and wheels alone never set it off. A level puts it where
// the car is meant to jump it (a kicker before it) or to arrive braked.
#include <memory>

#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "mechanisms/ExplosionCarTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

struct CrashWallSettings {
  float at = 0.0f;
  float height = 1.6f;
};

constexpr float kWallThickness = 0.6f;
// The zone reaches a little in front of the solid wall, so the car's speed is read before
// the bricks have stopped it.
constexpr float kZoneReach = 0.5f;

class CrashWallPiece : public Piece {
 public:
  explicit CrashWallPiece(const CrashWallSettings& s) : s_(s) {}

  void Build(LevelBuild& level) const override {
    const float x = start.x + s_.at;
    const float y = level.track.HeightAt(x).value_or(start.y);
    GameObject* root = level.Object(id, {x, y, 0.0f});
    const Vector3 size(kWallThickness, s_.height, Track::kWidth);

    GameObject* wall = level.Object(id + " wall", {x, y, 0.0f}, root->transform());
    wall->SetLayer(GameLayers::kProps);
    auto* solid = wall->AddComponent<BoxCollider>();
    solid->SetSize(size);
    solid->SetCenter({0, s_.height * 0.5f, 0});
    level.Draw(wall, Placed(MeshBuilder::Box(size), {0, s_.height * 0.5f, 0}),
               LevelMaterialOf(LevelMaterial::Kerb), false);
    // Hazard stripes along the top, so it reads as a wall to respect from a distance.
    level.Draw(level.Object(id + " cap", {x, y, 0.0f}, wall->transform()),
               Placed(MeshBuilder::Box({kWallThickness + 0.06f, 0.25f, Track::kWidth + 0.06f}),
                      {0, s_.height - 0.12f, 0}),
               LevelMaterialOf(LevelMaterial::Warning), false);

    GameObject* zone = level.Object(id + " crash", {x, y, 0.0f}, root->transform());
    // Raised off the road, so only the body reaches it, never a tyre rolling up to the bricks.
    const float lift = 0.35f;
    level.Trigger(zone, {kWallThickness + 2.0f * kZoneReach, s_.height - lift, Track::kWidth},
                  {0, lift + (s_.height - lift) * 0.5f, 0});
    zone->AddComponent<ExplosionCarTrigger>()->isCrash = true;
  }

 private:
  CrashWallSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakeCrashWallPiece(PieceParams& params) {
  CrashWallSettings s;
  s.at = params.Number("at", s.at, 0.0f, 60.0f);
  s.height = params.Number("height", s.height, 0.6f, 8.0f);
  return std::make_unique<CrashWallPiece>(s);
}

}  // namespace fw::game
