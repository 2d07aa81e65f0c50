// "grinder": a pit across the track, `length` long, with a bed of toothed rollers `depth`
// under the deck. A car that jumps it short, or drives into it, falls onto the rollers: their
// touch destroys it (ExplosionCarTrigger with isGrinder), the wreck is handed to the grinder,
// the wheels come off and the rollers draw the pieces down between them (GrinderMill). The
// trough is walled, its front glass, so the car is seen going in and nothing climbs out.
#include <algorithm>
#include <memory>

#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "levelgen/TrackMesh.h"
#include "mechanisms/ExplosionCarTrigger.h"
#include "mechanisms/GrinderMill.h"
#include "mechanisms/SimpleRotate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

struct GrinderSettings {
  float length = 8.0f;
  float depth = 2.5f;
  float speed = 220.0f;  ///< the rollers' turn, degrees a second
};

constexpr float kRollerRadius = 0.45f;
constexpr float kToothDepth = 0.14f;
constexpr float kWall = 0.4f;
constexpr float kBed = 0.3f;

class GrinderPiece : public Piece {
 public:
  explicit GrinderPiece(const GrinderSettings& s) : s_(s) {}

  bool isTrack() const override { return true; }
  Vector2 Lay(Vector2 from, Track& track) override {
    track.Break();
    return from + Vector2(s_.length, 0.0f);
  }

  void Build(LevelBuild& level) const override {
    const float x0 = start.x, x1 = start.x + s_.length, mid = (x0 + x1) * 0.5f;
    const float deck = start.y;
    const float crest = deck - s_.depth;
    GameObject* root = level.Object(id, {mid, deck, 0.0f});
    Transform* t = root->transform();
    BuildTrough(level, t, x0, x1, deck, crest);

    // The bed the rollers make: one solid across the pit at their crests, whose touch is the
    // grinder's. Kinematic, so it reports the car's contact as the press's stamp does.
    GameObject* bed = level.Object(id + " rollers", {mid, crest - kBed * 0.5f, 0.0f}, t);
    bed->SetLayer(GameLayers::kProps);
    KinematicBody(bed);
    bed->AddComponent<BoxCollider>()->SetSize(
        {s_.length - 2.0f * kWall, kBed, Track::kWidth - 0.1f});
    auto* trigger = bed->AddComponent<ExplosionCarTrigger>();
    trigger->isGrinder = true;
    trigger->triggerOff = true;
    auto* mill = bed->AddComponent<GrinderMill>();
    mill->grinder = bed->transform();
    mill->bottom = crest - 2.0f * (kRollerRadius + kToothDepth) - 0.2f;

    // The rollers themselves, turning in pairs towards each other so they draw things down.
    const float inner = s_.length - 2.0f * kWall;
    const float pitch = 2.0f * (kRollerRadius + kToothDepth) + 0.06f;
    const int count = std::max(2, static_cast<int>(inner / pitch));
    const float first = mid - pitch * static_cast<float>(count - 1) * 0.5f;
    const float width = Track::kWidth - 0.3f;
    const float axleY = crest - kRollerRadius - kToothDepth * 0.5f;
    for (int i = 0; i < count; ++i) {
      const Vector3 axle(first + pitch * static_cast<float>(i), axleY, 0.0f);
      GameObject* roller = level.Object(id + " roller", axle, t);
      level.Draw(roller, GearMesh(kRollerRadius, width, 14, kToothDepth),
                 LevelMaterialOf(LevelMaterial::DarkSteel), false);
      auto* turn = roller->AddComponent<SimpleRotate>();
      turn->rotDirection = {0.0f, 0.0f, 1.0f};
      turn->rotPower = (i % 2 == 0 ? -1.0f : 1.0f) * s_.speed;
      level.Draw(level.Object(id + " axle", axle, t), CylinderZ(0.12f, Track::kWidth + 0.6f, 12),
                 LevelMaterialOf(LevelMaterial::Metal));
    }
    WarningStrip(level, id + " edge", x0 - 1.2f, 1.2f, deck, t);
    WarningStrip(level, id + " far edge", x1, 1.2f, deck, t);
    Lamp(level, id + " lamp", {x0 - 1.0f, deck, Track::kWidth * 0.5f + 0.7f}, t, false);
  }

 private:
  // The walled trough under the pit: ends and back up to just under the deck, a glass front,
  // a floor under the rollers, and the drive's housing behind.
  void BuildTrough(LevelBuild& level, Transform* t, float x0, float x1, float deck,
                   float crest) const {
    const float mid = (x0 + x1) * 0.5f;
    const float bottom = crest - 2.0f * (kRollerRadius + kToothDepth) - 0.6f;
    const float height = deck - 0.05f - bottom;
    auto steel = LevelMaterialOf(LevelMaterial::MachinePaint);
    level.SolidBox(id + " floor", {mid, bottom - 0.3f, 0.0f},
                   {s_.length, 0.6f, Track::kWidth + 2.0f * kWall}, steel, t);
    for (float x : {x0 + kWall * 0.5f, x1 - kWall * 0.5f}) {
      level.SolidBox(id + " end", {x, bottom + height * 0.5f, 0.0f}, {kWall, height, Track::kWidth},
                     steel, t);
    }
    const float w = Track::kWidth * 0.5f + kWall * 0.5f;
    level.SolidBox(id + " back", {mid, bottom + height * 0.5f, w}, {s_.length, height, kWall},
                   steel, t);
    level.SolidBox(id + " front", {mid, bottom + height * 0.5f, -w}, {s_.length, height, kWall},
                   LevelMaterialOf(LevelMaterial::Glass), t);
    level.Draw(level.Object(id + " drive", {mid, crest - 0.4f, w + 1.2f}, t),
               MeshBuilder::Box({std::min(4.0f, s_.length - 1.0f), 1.6f, 1.6f}, 0.5f),
               LevelMaterialOf(LevelMaterial::Accent));
    const float underside = bottom - 0.6f;
    BuildSupports(level, id, x0, x1, [underside](float) { return underside; });
  }

  GrinderSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakeGrinderPiece(PieceParams& params) {
  GrinderSettings s;
  s.length = params.Number("length", s.length, 3.0f, 30.0f);
  s.depth = params.Number("depth", s.depth, 1.0f, 10.0f);
  s.speed = params.Number("speed", s.speed, 0.0f, 720.0f);
  return std::make_unique<GrinderPiece>(s);
}

}  // namespace fw::game
