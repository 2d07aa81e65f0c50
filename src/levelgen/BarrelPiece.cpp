// "barrel": explosive barrels standing across the road `at` metres on.
//
// kind "boost" (the default): the car running into them sets them off under it. It is
// stopped dead and, a physics step later, thrown towards a point `throwX` metres further
// along the road and `throwY` up, with an impulse of `powerUp` per metre to that point; its
// speed cap is lifted for `duration` seconds of nitro. The barrels blow up (a barrel-sized
// blast, the camera shaking: a small shake with `shakeLow`) and are gone; with `reload` they
// stand again 5 s later. `fakeNitro` makes a silent boost (no blast shake or rumble) that,
// with `speedCheck`, lets cars slower than 40 m/s through untouched; `atCar` puts the blast
// at the car instead of at the barrels.
//
// kind "hazard": barrels that destroy the car whose body or wheels touch them.
#include <memory>
#include <string>

#include "level/ExplosionEffects.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "mechanisms/BarrelRestart.h"
#include "mechanisms/ExplosionCarTrigger.h"
#include "mechanisms/ExplosionPusher.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

struct BarrelSettings {
  bool hazard = false;
  int count = 3;
  float at = 0.0f;
  float throwX = 20.0f;
  float throwY = 12.0f;
  float powerUp = 400.0f;
  float duration = 5.0f;
  bool shakeLow = false;
  bool fakeNitro = false;
  bool speedCheck = true;
  bool reload = false;
  bool atCar = false;
};

constexpr float kBarrelSize = 1.1f;
constexpr float kBarrelGap = 0.25f;

class BarrelPiece : public Piece {
 public:
  explicit BarrelPiece(const BarrelSettings& s) : s_(s) {}

  void Build(LevelBuild& level) const override {
    const float x = start.x + s_.at;
    const float y = level.track.HeightAt(x).value_or(start.y);
    GameObject* root = level.Object(id, {x, y, 0.0f});
    const float across = s_.count * kBarrelSize + (s_.count - 1) * kBarrelGap;
    GameObject* group =
        level.Object(id + (s_.hazard ? " hazard" : " boost"), {x, y, 0.0f}, root->transform());
    for (int i = 0; i < s_.count; ++i) {
      const float z = -across * 0.5f + kBarrelSize * 0.5f + i * (kBarrelSize + kBarrelGap);
      Barrel(level, group->transform(), {x, y + kBarrelSize * 0.5f + 0.01f, z});
    }
    const Vector3 zone(kBarrelSize * 1.6f, kBarrelSize * 2.0f, Track::kWidth);
    level.Trigger(group, zone, {0, zone.y * 0.5f, 0});

    if (s_.hazard) {
      // Solid drums the car cannot get past in one piece: touching them or their zone ends it.
      GameObject* drums = level.Object(id + " drums", {x, y, 0.0f}, group->transform());
      drums->SetLayer(GameLayers::kProps);
      auto* solid = drums->AddComponent<BoxCollider>();
      solid->SetSize({kBarrelSize, kBarrelSize, across});
      solid->SetCenter({0, kBarrelSize * 0.5f, 0});
      group->AddComponent<ExplosionCarTrigger>();
      return;
    }

    GameObject* target =
        level.Object(id + " target", {x + s_.throwX, y + s_.throwY, 0.0f}, root->transform());
    auto* pusher = group->AddComponent<ExplosionPusher>();
    pusher->directionInWorld = target;
    pusher->powerUp = s_.powerUp;
    pusher->duration = s_.duration;
    pusher->shakeLow = s_.shakeLow;
    pusher->fakeNitro = s_.fakeNitro;
    pusher->speedCheck = s_.speedCheck;
    pusher->reload = s_.reload;
    pusher->ExploAtPlayerPos = s_.atCar;
    RegisterExplosionTemplates();
    if (GameObject* blast = Resources::Load(kBarrelExplosionPath)) pusher->particle = {blast};
    if (s_.reload) root->AddComponent<BarrelRestart>()->barrels = {group};
  }

 private:
  void Barrel(LevelBuild& level, Transform* parent, Vector3 at) const {
    GameObject* barrel = level.Object(id + " barrel", at, parent);
    level.Draw(barrel, MeshBuilder::Cylinder(kBarrelSize * 0.45f, kBarrelSize, 18),
               LevelMaterialOf(LevelMaterial::Barrel), false);
    // Dark hoops, and a warning band round the middle.
    level.Draw(level.Object(id + " hoops", at, barrel->transform()),
               Merged({Placed(MeshBuilder::Cylinder(kBarrelSize * 0.47f, 0.08f, 18),
                              {0, kBarrelSize * 0.32f, 0}),
                       Placed(MeshBuilder::Cylinder(kBarrelSize * 0.47f, 0.08f, 18),
                              {0, -kBarrelSize * 0.32f, 0})}),
               LevelMaterialOf(LevelMaterial::DarkSteel), false);
    level.Draw(level.Object(id + " band", at, barrel->transform()),
               MeshBuilder::Cylinder(kBarrelSize * 0.46f, 0.22f, 18),
               LevelMaterialOf(LevelMaterial::Warning), false);
  }

  BarrelSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakeBarrelPiece(PieceParams& params) {
  BarrelSettings s;
  s.hazard = params.Choice("kind", "boost", {"boost", "hazard"}) == "hazard";
  s.count = params.Integer("count", s.count, 1, 6);
  s.at = params.Number("at", s.at, 0.0f, 60.0f);
  s.throwX = params.Number("throwX", s.throwX, -100.0f, 200.0f);
  s.throwY = params.Number("throwY", s.throwY, -50.0f, 100.0f);
  s.powerUp = params.Number("powerUp", s.powerUp, 0.0f, 100000.0f);
  s.duration = params.Number("duration", s.duration, 0.0f, 60.0f);
  s.shakeLow = params.Flag("shakeLow", s.shakeLow);
  s.fakeNitro = params.Flag("fakeNitro", s.fakeNitro);
  s.speedCheck = params.Flag("speedCheck", s.speedCheck);
  s.reload = params.Flag("reload", s.reload);
  s.atCar = params.Flag("atCar", s.atCar);
  return std::make_unique<BarrelPiece>(s);
}

}  // namespace fw::game
