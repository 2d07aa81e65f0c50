// "nitro": a nitro can floating `height` above the track at its x. Driving through it lifts the
// car's speed cap to 100 m/s for `ForceTimer` seconds and, while the car touches the ground,
// pushes it forward by `nitroPower` m/s every second; then the cap falls back to 40 at 30 m/s
// per second. The can is gone for the burn and back afterwards, to be taken again, unless it
// is `notRepeat` (taken once).
#include <memory>

#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshBuilder.h"
#include "vehicle/Nitro.h"
#include "vehicle/NitroFire.h"

namespace fw::game {
namespace {

struct NitroSettings {
  float height = 1.2f;
  float nitroPower = 20.0f;
  float ForceTimer = 3.0f;
  bool notRepeat = false;
};

constexpr float kCanRadius = 0.35f;
constexpr float kCanLength = 1.1f;
// The zone is taller than the can and as wide as the road: a car can't slip past it.
constexpr Vector3 kZone{2.0f, 3.0f, Track::kWidth};

class NitroPiece : public Piece {
 public:
  explicit NitroPiece(const NitroSettings& s) : s_(s) {}

  void Build(LevelBuild& level) const override {
    const Vector3 at(start.x, start.y + s_.height, 0.0f);
    GameObject* pickup = level.Object(id, at);
    // Wired while inactive: the pickup's nitro must not fire on being made.
    pickup->SetActive(false);
    level.Trigger(pickup, kZone, {0, kZone.y * 0.5f - s_.height, 0});

    GameObject* can = level.Object(id + " can", at, pickup->transform());
    // Lying across the road, so the side view shows its length.
    const Quaternion across = Quaternion::Euler(90, 0, 0);
    level.Draw(can, Placed(MeshBuilder::Cylinder(kCanRadius, kCanLength, 18), {}, across),
               LevelMaterialOf(LevelMaterial::Accent), false);
    level.Draw(level.Object(id + " cap", at, can->transform()),
               Merged({Placed(MeshBuilder::Cylinder(kCanRadius * 1.04f, 0.12f, 18),
                              {0, 0, kCanLength * 0.3f}, across),
                       Placed(MeshBuilder::Cylinder(kCanRadius * 0.45f, 0.16f, 12),
                              {0, 0, kCanLength * 0.56f}, across)}),
               LevelMaterialOf(LevelMaterial::Metal), false);

    auto* nitro = pickup->AddComponent<Nitro>();
    nitro->nitroPower = s_.nitroPower;
    nitro->ForceTimer = s_.ForceTimer;
    nitro->notRepeat = s_.notRepeat;
    nitro->nitroAni = can;
    nitro->SetEnabled(false);
    pickup->AddComponent<NitroFire>()->nitro = nitro;
    pickup->SetActive(true);
  }

 private:
  NitroSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakeNitroPiece(PieceParams& params) {
  NitroSettings s;
  s.height = params.Number("height", s.height, 0.0f, 20.0f);
  s.nitroPower = params.Number("nitroPower", s.nitroPower, 0.0f, 200.0f);
  s.ForceTimer = params.Number("ForceTimer", s.ForceTimer, 0.1f, 30.0f);
  s.notRepeat = params.Flag("notRepeat", s.notRepeat);
  return std::make_unique<NitroPiece>(s);
}

}  // namespace fw::game
