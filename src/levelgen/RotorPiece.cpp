// "gear" and "drum": a big wheel turning in a break of the track, its crown level with the
// road, so the car crosses over its top. The gear's teeth take the wheels along as it turns;
// the drum is ribbed rubber that grips the tyres, so it drags the car its way. `speed` is in
// degrees a second, positive turning the crown forward (with the car), negative against it.
// With `waits` it stands still until the car passes a trigger `lead` metres before it.
// A car that drops off into the pit below is lost.
#include <cmath>

#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "levelgen/TrackMesh.h"
#include "mechanisms/EnableDisable.h"
#include "mechanisms/SimpleRotate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshBuilder.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

enum class RotorKind { Gear, Drum };

struct RotorSettings {
  RotorKind kind = RotorKind::Gear;
  float radius = 5.0f;
  float speed = 30.0f;
  int teeth = 24;
  bool waits = false;
  float lead = 15.0f;
};

constexpr float kToothDepth = 0.45f;
// The break the wheel turns in, each side of its crown, as a share of its radius: narrow
// enough that its surface at the break's edges is only a hand below the road, so a wheel
// rolls from the road onto the crown and off again. The crown stands a little proud.
constexpr float kHalfSpanShare = 0.3f;
constexpr float kMinHalfSpan = 1.2f;
constexpr float kCrown = 0.1f;
// How hard the drum's rubber holds a tyre's spin (see PhysicMaterial::rollingFriction).
constexpr float kDrumGrip = 3.0f;

class RotorPiece : public Piece {
 public:
  explicit RotorPiece(const RotorSettings& s) : s_(s) {}

  bool isTrack() const override { return true; }
  Vector2 Lay(Vector2 from, Track& track) override {
    track.Break();
    return from + Vector2(span(), 0.0f);
  }

  void Build(LevelBuild& level) const override {
    const float outer = this->outer();
    const Vector3 axle(start.x + span() * 0.5f, start.y + kCrown - outer, 0.0f);
    GameObject* root = level.Object(id, axle);
    Transform* t = root->transform();

    // The turning wheel: a kinematic body at the axle, turned by absolute angles each step.
    GameObject* wheel = level.Object(id + " wheel", axle, t);
    wheel->SetLayer(GameLayers::kTrack);
    KinematicBody(wheel);
    const float width = Track::kWidth - 0.4f;
    MeshData look, solid;
    if (s_.kind == RotorKind::Gear) {
      look = GearMesh(s_.radius, width, s_.teeth, kToothDepth);
      solid = look;
      level.Draw(wheel, std::move(look), LevelMaterialOf(LevelMaterial::DarkSteel), false);
      // Yellow faces on the gear's sides, so it reads against the dark pit.
      for (float z : {-width * 0.5f - 0.02f, width * 0.5f + 0.02f}) {
        GameObject* face =
            level.Object(id + " gear face", axle + Vector3(0, 0, z), wheel->transform());
        level.Draw(face, CylinderZ(s_.radius - kToothDepth, 0.04f, 48),
                   LevelMaterialOf(LevelMaterial::MachinePaint), false);
      }
    } else {
      solid = CylinderZ(s_.radius, width, 48);
      level.Draw(wheel, CylinderZ(s_.radius, width, 48, 0.5f), LevelMaterialOf(LevelMaterial::Belt),
                 false);
      // Steel slats across the rubber, and bands at its rims.
      std::vector<MeshData> slats;
      const int count = std::max(8, static_cast<int>(s_.radius * 4.0f));
      for (int i = 0; i < count; ++i) {
        const float a = 360.0f * i / count;
        const float r = a * Mathf::Deg2Rad;
        slats.push_back(
            Placed(MeshBuilder::Box({0.12f, 0.16f, width}),
                   {std::cos(r) * (s_.radius + 0.04f), std::sin(r) * (s_.radius + 0.04f), 0},
                   Quaternion::Euler(0, 0, a)));
      }
      for (float z : {-width * 0.5f, width * 0.5f}) {
        slats.push_back(Placed(CylinderZ(s_.radius + 0.12f, 0.3f, 48), {0, 0, z}));
      }
      GameObject* trim = level.Object(id + " slats", axle, wheel->transform());
      level.Draw(trim, Merged(slats), LevelMaterialOf(LevelMaterial::DarkSteel), false);
    }
    auto* collider = wheel->AddComponent<MeshCollider>();
    collider->SetMesh(std::make_shared<TriangleMesh>(ToTriangleMesh(solid)));
    if (s_.kind == RotorKind::Drum) collider->SetRollingFriction(kDrumGrip);
    collider->SetFriction(1.0f);

    auto* rotor = wheel->AddComponent<SimpleRotate>();
    rotor->isPhysics = true;
    rotor->direction = AxisToRotate::Back;  // a positive angle turns the crown towards +x
    rotor->rotPower = s_.speed / 100.0f;

    BuildFrame(level, t, axle, outer);
    const Motor motor = BuildMotor(level, t, wheel->transform(), axle);
    PitZone(level, id + " pit", start.x, start.x + span());
    WarningStrip(level, id + " edge", start.x - 1.2f, 1.2f, start.y, t);
    WarningStrip(level, id + " far edge", start.x + span(), 1.2f, start.y, t);

    if (s_.waits) {
      rotor->SetEnabled(false);
      motor.gear->SetEnabled(false);
      motor.green->SetActive(false);
      EnableDisable* trigger =
          EventZone(level, id + " start", start.x - s_.lead, {2.0f, 6.0f, Track::kWidth}, t);
      trigger->rotators = {rotor, motor.gear};
      // The motor's lamp turns from red to green as the wheel starts.
      trigger->enable = {motor.green};
      trigger->disable = {motor.red};
    } else {
      motor.red->SetActive(false);
    }
  }

 private:
  float outer() const { return s_.kind == RotorKind::Gear ? s_.radius + kToothDepth : s_.radius; }
  float span() const { return 2.0f * std::max(kMinHalfSpan, kHalfSpanShare * outer()); }

  // The axle and the two bearing stands it turns in, down to the ground.
  void BuildFrame(LevelBuild& level, Transform* parent, Vector3 axle, float outer) const {
    auto steel = LevelMaterialOf(LevelMaterial::DarkSteel);
    auto paint = LevelMaterialOf(LevelMaterial::MachinePaint);
    level.Draw(level.Object(id + " axle", axle, parent), CylinderZ(0.35f, Track::kWidth + 2.4f, 20),
               steel);
    const float ground = level.settings.ground;
    for (float z : {-Track::kWidth * 0.5f - 0.9f, Track::kWidth * 0.5f + 0.9f}) {
      level.Draw(level.Object(id + " bearing", axle + Vector3(0, 0, z), parent),
                 CylinderZ(0.7f, 0.6f, 20), paint);
      // An A-frame from the bearing to two feet on the ground.
      const float spread = std::max(2.0f, outer * 0.6f);
      std::vector<MeshData> legs;
      for (float side : {-1.0f, 1.0f}) {
        legs.push_back(Bar(axle + Vector3(0, 0, z), {axle.x + side * spread, ground, z}, 0.45f));
      }
      legs.push_back(Bar({axle.x - spread * 0.5f, (axle.y + ground) * 0.5f, z},
                         {axle.x + spread * 0.5f, (axle.y + ground) * 0.5f, z}, 0.3f));
      level.Draw(level.Object(id + " stand", Vector3::zero(), parent), Merged(legs), paint);
    }
  }

  // The drive behind the track: a sprocket on the axle's end (turning with the wheel), the
  // motor's gear meshing with it, the motor's casing and the lamps that tell whether it runs.
  struct Motor {
    SimpleRotate* gear = nullptr;
    GameObject* red = nullptr;
    GameObject* green = nullptr;
  };
  Motor BuildMotor(LevelBuild& level, Transform* parent, Transform* wheel, Vector3 axle) const {
    constexpr float kSprocket = 1.4f, kPinion = 0.7f;
    const float z = Track::kWidth * 0.5f + 1.6f;
    auto steel = LevelMaterialOf(LevelMaterial::DarkSteel);
    level.Draw(level.Object(id + " sprocket", axle + Vector3(0, 0, z), wheel),
               GearMesh(kSprocket, 0.3f, 18, 0.2f), steel, false);
    const Vector3 pinionAt = axle + Vector3(0, -(kSprocket + kPinion + 0.05f), z);
    GameObject* pinion = level.Object(id + " motor gear", pinionAt, parent);
    level.Draw(pinion, GearMesh(kPinion, 0.3f, 9, 0.2f), steel, false);
    Motor m;
    m.gear = pinion->AddComponent<SimpleRotate>();
    // Meshed with the sprocket: the other way round, faster by the ratio of their sizes.
    m.gear->rotPower = s_.speed * kSprocket / kPinion;
    m.gear->rotDirection = {0, 0, 1};
    const Vector3 casing = pinionAt + Vector3(0, -kPinion - 0.9f, 0.5f);
    level.Draw(level.Object(id + " motor", casing, parent),
               MeshBuilder::RoundedBox({2.4f, 1.6f, 1.6f}, 0.15f),
               LevelMaterialOf(LevelMaterial::Accent));
    level.Draw(level.Object(id + " motor fins", casing + Vector3(0, 0, -0.82f), parent),
               MeshBuilder::Box({1.8f, 1.1f, 0.06f}, 2.0f), steel);
    m.red = Lamp(level, id + " lamp red", casing + Vector3(-0.7f, 0.8f, 0), parent, false);
    m.green = Lamp(level, id + " lamp green", casing + Vector3(0.7f, 0.8f, 0), parent, true);
    return m;
  }

  RotorSettings s_;
};

RotorSettings ReadRotor(PieceParams& params, RotorKind kind) {
  RotorSettings s;
  s.kind = kind;
  const bool gear = kind == RotorKind::Gear;
  s.radius = params.Number("radius", gear ? 5.0f : 4.0f, 2.0f, 15.0f);
  s.speed = params.Number("speed", gear ? 30.0f : -40.0f, -360.0f, 360.0f);
  if (gear) s.teeth = params.Integer("teeth", 32, 8, 80);
  s.waits = params.Flag("waits", false);
  s.lead = params.Number("lead", 15.0f, 2.0f, 100.0f);
  return s;
}

}  // namespace

std::unique_ptr<Piece> MakeGearPiece(PieceParams& params) {
  return std::make_unique<RotorPiece>(ReadRotor(params, RotorKind::Gear));
}

std::unique_ptr<Piece> MakeDrumPiece(PieceParams& params) {
  return std::make_unique<RotorPiece>(ReadRotor(params, RotorKind::Drum));
}

}  // namespace fw::game
