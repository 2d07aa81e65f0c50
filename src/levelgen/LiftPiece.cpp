// "lift": a platform in a shaft between the road here and the road `height` metres higher (or
// lower, negative), `length` long. With `repeat` (the default) it shuttles for ever, waiting
// `pauseTime` seconds at each end, and the car must drive on while it waits below; without,
// it waits for the car and rises once, with `stopCar` stopping the car dead as it drives on.
// `travel` is the seconds one ride takes. Lattice towers with guide rails stand behind the
// shaft, and the winding gear at their top turns while the platform moves. A car that falls
// into the shaft is lost.
#include <cmath>

#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "mechanisms/SimpleRotate.h"
#include "mechanisms/SlideAndLift.h"
#include "mechanisms/SlideAndLiftTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

struct LiftSettings {
  float height = 8.0f;
  float length = 10.0f;
  bool repeat = true;
  float pauseTime = 2.0f;
  float travel = 4.0f;
  bool stopCar = true;
};

constexpr float kDeck = 0.5f;        // the platform's thickness
constexpr float kClearance = 0.15f;  // between the platform and the roads' ends
constexpr float kTowerZ = Track::kWidth * 0.5f + 1.4f;
constexpr float kWall = 0.8f;  // the shaft wall's thickness, under the upper road's end

class LiftPiece : public Piece {
 public:
  explicit LiftPiece(const LiftSettings& s) : s_(s) {}

  bool isTrack() const override { return true; }
  Vector2 Lay(Vector2 from, Track& track) override {
    track.Break();
    return from + Vector2(s_.length, s_.height);
  }

  void Build(LevelBuild& level) const override {
    const float x = start.x + s_.length * 0.5f;
    const float low = std::min(start.y, start.y + s_.height);
    const float high = std::max(start.y, start.y + s_.height);
    GameObject* root = level.Object(id, {x, start.y, 0.0f});
    Transform* t = root->transform();

    GameObject* platform = BuildPlatform(level, t, {x, start.y - kDeck * 0.5f, 0.0f});
    auto* lift = platform->AddComponent<SlideAndLift>();
    lift->destination = {x, start.y + s_.height - kDeck * 0.5f, 0.0f};
    lift->repeat = s_.repeat;
    lift->pauseTime = s_.pauseTime;
    // Slow off and into each end, quicker through the middle: a ride of about `travel` s.
    lift->startSpeed = lift->endSpeed = s_.travel * 1.6f;
    lift->middleSpeed = s_.travel * 0.85f;

    SimpleRotate* winder = BuildTowers(level, t, x, low, high);
    lift->gears = {winder};
    if (!s_.repeat) {
      // It waits below for the car; driving on sets it going (and stops the car, if asked).
      lift->SetEnabled(false);
      winder->SetEnabled(false);
      GameObject* zone =
          level.Object(id + " start", {x, start.y + 1.5f, 0.0f}, platform->transform());
      level.Trigger(zone, {s_.length * 0.5f, 3.0f, Track::kWidth});
      auto* go = zone->AddComponent<SlideAndLiftTrigger>();
      go->script = lift;
      go->stopCar = s_.stopCar;
    }
    BuildShaftWall(level, t, low, high);
    PitZone(level, id + " shaft", start.x, start.x + s_.length);
    WarningStrip(level, id + " lower edge", start.x - 1.0f, 1.0f, start.y, t);
    WarningStrip(level, id + " upper edge", start.x + s_.length, 1.0f, start.y + s_.height, t);
  }

 private:
  GameObject* BuildPlatform(LevelBuild& level, Transform* parent, Vector3 at) const {
    GameObject* platform = level.Object(id + " platform", at, parent);
    platform->SetLayer(GameLayers::kTrack);
    KinematicBody(platform);
    const float length = s_.length - 2.0f * kClearance;
    platform->AddComponent<BoxCollider>()->SetSize({length, kDeck, Track::kWidth});
    Transform* p = platform->transform();
    level.Draw(platform, MeshBuilder::Box({length, kDeck, Track::kWidth}, 0.5f),
               LevelMaterialOf(LevelMaterial::Metal), false);
    // Striped ends, a steel frame under it, railings along its sides and the brackets that
    // run on the towers' rails.
    for (float end : {-1.0f, 1.0f}) {
      level.Draw(
          level.Object(id + " stripe",
                       at + Vector3(end * (length * 0.5f - 0.4f), kDeck * 0.5f + 0.01f, 0), p),
          MeshBuilder::Box({0.8f, 0.02f, Track::kWidth - 0.4f}, 0.5f),
          LevelMaterialOf(LevelMaterial::Warning), false);
    }
    std::vector<MeshData> frame;
    for (float z : {-Track::kWidth * 0.5f + 0.3f, 0.0f, Track::kWidth * 0.5f - 0.3f}) {
      frame.push_back(Placed(MeshBuilder::Box({length, 0.4f, 0.3f}), {0, -kDeck * 0.5f - 0.2f, z}));
    }
    for (int i = 0; i <= 4; ++i) {
      const float fx = -length * 0.5f + 0.3f + (length - 0.6f) * i / 4.0f;
      frame.push_back(Placed(MeshBuilder::Box({0.3f, 0.4f, Track::kWidth - 0.6f}),
                             {fx, -kDeck * 0.5f - 0.2f, 0}));
    }
    for (float end : {-1.0f, 1.0f}) {
      frame.push_back(Placed(MeshBuilder::Box({0.5f, 0.8f, 1.2f}),
                             {end * (length * 0.5f - 0.8f), 0.0f, kTowerZ - 0.9f}));
    }
    level.Draw(level.Object(id + " frame", at, p), Merged(frame),
               LevelMaterialOf(LevelMaterial::MachinePaint), false);
    for (float z : {-Track::kWidth * 0.5f + 0.1f, Track::kWidth * 0.5f - 0.1f}) {
      level.Draw(level.Object(id + " railing", at + Vector3(0, kDeck * 0.5f, z), p),
                 Railing(length - 2.0f, 0.9f), LevelMaterialOf(LevelMaterial::MachinePaint), false);
    }
    return platform;
  }

  // The shaft's wall under the end of the upper road, from the ground to just under its
  // surface: a car on the platform below (or riding it up with the throttle held) meets it
  // instead of driving on under the upper deck and dropping to the ground.
  void BuildShaftWall(LevelBuild& level, Transform* parent, float low, float high) const {
    const float ground = level.settings.ground;
    const float x = s_.height > 0.0f ? start.x + s_.length + kWall * 0.5f : start.x - kWall * 0.5f;
    const float top = high - 0.05f;
    level.SolidBox(id + " shaft wall", {x, (ground + top) * 0.5f, 0.0f},
                   {kWall, top - ground, Track::kWidth}, LevelMaterialOf(LevelMaterial::DeckSide),
                   parent);
    // Hazard stripes where the platform stops below, at the car's eye.
    const float face = s_.height > 0.0f ? x - kWall * 0.5f - 0.01f : x + kWall * 0.5f + 0.01f;
    level.Draw(level.Object(id + " shaft stripes", {face, low + 0.9f, 0.0f}, parent),
               MeshBuilder::Box({0.02f, 1.2f, Track::kWidth - 0.4f}, 0.5f),
               LevelMaterialOf(LevelMaterial::Warning));
  }

  // Two lattice towers behind the shaft, guide rails down their faces, a beam across their
  // tops and the winding gear on it; they stand from the ground to above the upper road.
  SimpleRotate* BuildTowers(LevelBuild& level, Transform* parent, float x, float low,
                            float high) const {
    const float ground = level.settings.ground;
    const float top = high + 4.0f;
    auto paint = LevelMaterialOf(LevelMaterial::MachinePaint);
    auto steel = LevelMaterialOf(LevelMaterial::DarkSteel);
    for (float end : {-1.0f, 1.0f}) {
      const float tx = x + end * (s_.length * 0.5f - 0.8f);
      level.Draw(level.Object(id + " tower", {tx, ground, kTowerZ + 0.6f}, parent),
                 Lattice(top - ground, 1.2f, 0.16f), paint);
      level.Draw(level.Object(id + " rail", {tx, (ground + top) * 0.5f, kTowerZ - 0.15f}, parent),
                 MeshBuilder::Box({0.25f, top - ground, 0.2f}, 0.5f), steel);
    }
    level.Draw(level.Object(id + " beam", {x, top + 0.4f, kTowerZ + 0.6f}, parent),
               MeshBuilder::Box({s_.length, 0.8f, 1.4f}, 0.5f), paint);
    GameObject* gear = level.Object(id + " winding gear", {x, top + 1.6f, kTowerZ - 0.3f}, parent);
    level.Draw(gear, GearMesh(1.3f, 0.35f, 16, 0.22f), steel, false);
    auto* winder = gear->AddComponent<SimpleRotate>();
    winder->rotPower = 90.0f;
    winder->rotDirection = {0, 0, 1};
    level.Draw(level.Object(id + " winch", {x, top + 1.6f, kTowerZ + 0.6f}, parent),
               CylinderZ(0.8f, 1.4f, 20), LevelMaterialOf(LevelMaterial::Accent));
    Lamp(level, id + " lamp", {x - s_.length * 0.5f - 0.3f, top + 0.8f, kTowerZ + 0.6f}, parent,
         true);
    (void)low;
    return winder;
  }

  LiftSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakeLiftPiece(PieceParams& params) {
  LiftSettings s;
  s.height = params.Number("height", s.height, -40.0f, 40.0f);
  s.length = params.Number("length", s.length, 6.0f, 30.0f);
  s.repeat = params.Flag("repeat", s.repeat);
  s.pauseTime = params.Number("pauseTime", s.pauseTime, 0.0f, 30.0f);
  s.travel = params.Number("travel", s.travel, 0.5f, 30.0f);
  if (!s.repeat) s.stopCar = params.Flag("stopCar", s.stopCar);
  if (std::fabs(s.height) < 1.0f)
    params.Fail("parameter \"height\": a lift must climb or drop at least 1 m");
  return std::make_unique<LiftPiece>(s);
}

}  // namespace fw::game
