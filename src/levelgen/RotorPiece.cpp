// "gear", "drum" and "circleramp": a big wheel turning in a break of the track, its crown
// level with the road, so the car crosses over its top. The gear's teeth take the wheels along
// as it turns; the drum is ribbed rubber that grips the tyres, so it drags the car its way;
// the circle ramp is a wheel of ramp panels that hold a car pressed to them (by `power`,
// harder when the player lets go of the throttle) while it rides over, and a trigger `lead`
// metres before it turns it to `angle` as the car comes. `speed` is in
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
#include "mechanisms/CircleRampPart.h"
#include "mechanisms/CircleRampRotator.h"
#include "mechanisms/EnableDisable.h"
#include "mechanisms/SimpleRotate.h"
#include "mechanisms/SimpleSetRot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshBuilder.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

enum class RotorKind { Gear, Drum, CircleRamp };

struct RotorSettings {
  RotorKind kind = RotorKind::Gear;
  float radius = 5.0f;
  float speed = 30.0f;
  int teeth = 24;
  bool waits = false;
  float lead = 15.0f;
  int panels = 16;
  float power = -60.0f;
  float angle = 0.0f;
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
    } else if (s_.kind == RotorKind::CircleRamp) {
      BuildPanels(level, wheel, axle, width);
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
    if (s_.kind != RotorKind::CircleRamp) {
      auto* collider = wheel->AddComponent<MeshCollider>();
      collider->SetMesh(std::make_shared<TriangleMesh>(ToTriangleMesh(solid)));
      if (s_.kind == RotorKind::Drum) collider->SetRollingFriction(kDrumGrip);
      collider->SetFriction(1.0f);
    }

    auto* rotor = wheel->AddComponent<SimpleRotate>();
    rotor->isPhysics = true;
    rotor->direction = AxisToRotate::Back;  // a positive angle turns the crown towards +x
    rotor->rotPower = s_.speed / 100.0f;

    BuildFrame(level, t, axle, outer);
    const Motor motor = BuildMotor(level, t, wheel->transform(), axle);
    PitZone(level, id + " pit", start.x, start.x + span());
    WarningStrip(level, id + " edge", start.x - 1.2f, 1.2f, start.y, t);
    WarningStrip(level, id + " far edge", start.x + span(), 1.2f, start.y, t);

    if (s_.kind == RotorKind::CircleRamp) {
      // The hold, over the wheel's crown, and the trigger that turns the wheel to meet the car.
      GameObject* hold = level.Object(id + " hold", {axle.x, start.y + 1.5f, 0.0f}, t);
      level.Trigger(hold, {span() + 6.0f, 3.5f, Track::kWidth});
      auto* rotator = hold->AddComponent<CircleRampRotator>();
      rotator->power = s_.power;
      for (CircleRampPart* part : wheel->GetComponentsInChildren<CircleRampPart>()) {
        part->main = rotator;
      }
      const float x = start.x - s_.lead;
      const float y = level.track.HeightAt(x).value_or(start.y);
      GameObject* set = level.Object(id + " set", {x, y + 1.5f, 0.0f}, t);
      level.Trigger(set, {2.0f, 3.0f, Track::kWidth});
      auto* turn = set->AddComponent<SimpleSetRot>();
      turn->circleRamp = wheel->transform();
      turn->power = s_.angle;
    }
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
  // The circle ramp's panels: ramp plates round the rim, each its own collider on the wheel's
  // body (a CircleRampPart, its up axis pointing out of the wheel), on spokes from the hub.
  void BuildPanels(LevelBuild& level, GameObject* wheel, Vector3 axle, float width) const {
    const float step = 360.0f / s_.panels;
    const float chord = 2.0f * s_.radius * std::sin(step * 0.5f * Mathf::Deg2Rad) * 0.94f;
    constexpr float kPanel = 0.3f;
    auto paint = LevelMaterialOf(LevelMaterial::MachinePaint);
    std::vector<MeshData> spokes;
    for (int i = 0; i < s_.panels; ++i) {
      const float a = 90.0f + step * i;
      const float r = a * Mathf::Deg2Rad;
      const Vector3 out(std::cos(r), std::sin(r), 0);
      GameObject* panel =
          level.Object(id + " panel", axle + out * (s_.radius - kPanel * 0.5f), wheel->transform());
      panel->SetLayer(GameLayers::kTrack);
      panel->transform()->SetRotation(Quaternion::Euler(0, 0, a - 90.0f));
      auto* box = panel->AddComponent<BoxCollider>();
      box->SetSize({chord, kPanel, width});
      box->SetFriction(1.0f);
      panel->AddComponent<CircleRampPart>();
      level.Draw(panel, MeshBuilder::Box({chord, kPanel, width}, 0.5f),
                 LevelMaterialOf(i % 2 == 0 ? LevelMaterial::Metal : LevelMaterial::RampPaint),
                 false);
      for (float z : {-width * 0.5f + 0.3f, width * 0.5f - 0.3f}) {
        spokes.push_back(
            Bar(Vector3(0, 0, z), out * (s_.radius - kPanel) + Vector3(0, 0, z), 0.22f));
      }
    }
    for (float z : {-width * 0.5f + 0.3f, width * 0.5f - 0.3f}) {
      spokes.push_back(
          Placed(MeshBuilder::Ring(s_.radius * 0.55f, 0.25f, 0.3f, 360.0f, 40), {0, 0, z}));
    }
    spokes.push_back(CylinderZ(s_.radius * 0.18f, width, 20));
    GameObject* frame = level.Object(id + " spokes", axle, wheel->transform());
    level.Draw(frame, Merged(spokes), paint, false);
  }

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
  const bool circle = kind == RotorKind::CircleRamp;
  s.radius = params.Number("radius", gear ? 5.0f : circle ? 6.0f : 4.0f, 2.0f, 15.0f);
  s.speed = params.Number("speed", gear ? 30.0f : circle ? 20.0f : -40.0f, -360.0f, 360.0f);
  if (gear) s.teeth = params.Integer("teeth", 32, 8, 80);
  if (circle) {
    s.panels = params.Integer("panels", s.panels, 6, 40);
    s.power = params.Number("power", s.power, -500.0f, 500.0f);
    s.angle = params.Number("angle", s.angle, -360.0f, 360.0f);
  }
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

std::unique_ptr<Piece> MakeCircleRampPiece(PieceParams& params) {
  return std::make_unique<RotorPiece>(ReadRotor(params, RotorKind::CircleRamp));
}

}  // namespace fw::game
