// "tiltramp": a steel plate `length` long lying flat in the road, hinged at its near end. A
// button `lead` metres before it: the car (or a scripted prop) running over it swings the
// plate's far end up to `angle` degrees in `time` seconds, so the car arrives at a launch
// ramp; beacons flash as it rises. With `velocityLower` the button takes the edge off a car
// coming faster than 20 m/s. Lay a gap and a landing after it.
#include <cmath>
#include <memory>

#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "mechanisms/EnableDisable.h"
#include "mechanisms/RotateRamp.h"
#include "mechanisms/SimpleRotate.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

struct TiltSettings {
  float length = 10.0f;
  float angle = 20.0f;
  float lead = 12.0f;
  float time = 0.6f;
  bool velocityLower = false;
};

constexpr float kPlate = 0.4f;

AnimatorParameter Bool(const char* name) {
  AnimatorParameter p;
  p.name = name;
  p.type = AnimatorParameterType::Bool;
  return p;
}

// The button: pressed in (its cap sinks, its lamp turns green) at "Enter".
std::shared_ptr<const AnimatorController> ButtonController() {
  static std::shared_ptr<const AnimatorController> made = [] {
    auto press = std::make_shared<AnimationClip>("Press");
    press->AddCurve("Cap", "Transform", "localScale.y", Curve({{0, 1}, {0.15f, 0.25f}}));
    press->AddCurve("Green", "GameObject", "active", Curve::Constant(0, 0.15f, 1));
    press->AddCurve("Red", "GameObject", "active", Curve::Constant(0, 0.15f, 0));
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "RampButton";
    controller->parameters = {{"Enter", AnimatorParameterType::Trigger}};
    AnimatorState up;
    up.name = "Up";
    AnimatorTransition push;
    push.destination = "Pressed";
    push.conditions = {{AnimatorCondition::Mode::If, "Enter"}};
    up.transitions = {push};
    AnimatorState pressed;
    pressed.name = "Pressed";
    pressed.clip = press;
    controller->states = {up, pressed};
    return std::shared_ptr<const AnimatorController>(controller);
  }();
  return made;
}

// A beacon that flashes while "isActive".
std::shared_ptr<const AnimatorController> BeaconController() {
  static std::shared_ptr<const AnimatorController> made = [] {
    auto flash = std::make_shared<AnimationClip>("Flash");
    flash->AddCurve("Light", "GameObject", "active",
                    Curve({{0, 1, 0, 0}, {0.25f, 1, 0, 0}, {0.2501f, 0, 0, 0}, {0.5f, 0, 0, 0}}));
    flash->SetLength(0.5f);
    flash->SetLoop(true);
    auto dark = std::make_shared<AnimationClip>("Dark");
    dark->AddCurve("Light", "GameObject", "active", Curve::Constant(0, 0.1f, 0));
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "RampBeacon";
    controller->parameters = {Bool("isActive")};
    AnimatorState off;
    off.name = "Off";
    off.clip = dark;
    AnimatorTransition on;
    on.destination = "Flashing";
    on.conditions = {{AnimatorCondition::Mode::If, "isActive"}};
    off.transitions = {on};
    AnimatorState flashing;
    flashing.name = "Flashing";
    flashing.clip = flash;
    AnimatorTransition back;
    back.destination = "Off";
    back.conditions = {{AnimatorCondition::Mode::IfNot, "isActive"}};
    flashing.transitions = {back};
    controller->states = {off, flashing};
    return std::shared_ptr<const AnimatorController>(controller);
  }();
  return made;
}

class TiltRampPiece : public Piece {
 public:
  explicit TiltRampPiece(const TiltSettings& s) : s_(s) {}

  bool isTrack() const override { return true; }
  Vector2 Lay(Vector2 from, Track& track) override {
    track.Break();
    return from + Vector2(s_.length, 0.0f);
  }

  void Build(LevelBuild& level) const override {
    const Vector3 hinge(start.x, start.y - kPlate * 0.5f, 0.0f);
    GameObject* root = level.Object(id, hinge);
    Transform* t = root->transform();
    auto steel = LevelMaterialOf(LevelMaterial::DarkSteel);
    auto paint = LevelMaterialOf(LevelMaterial::MachinePaint);

    // The plate: a kinematic body turned about its hinge, swung up by kinematic moves so
    // that a car already on it is lifted with it.
    GameObject* plate = level.Object(id + " plate", hinge, t);
    plate->SetLayer(GameLayers::kTrack);
    KinematicBody(plate);
    auto* box = plate->AddComponent<BoxCollider>();
    box->SetSize({s_.length - 0.1f, kPlate, Track::kWidth});
    box->SetCenter({s_.length * 0.5f, 0, 0});
    Transform* p = plate->transform();
    level.Draw(level.Object(id + " plate top", hinge + Vector3(s_.length * 0.5f, 0, 0), p),
               MeshBuilder::Box({s_.length - 0.1f, kPlate, Track::kWidth}, 0.5f),
               LevelMaterialOf(LevelMaterial::Metal), false);
    level.Draw(
        level.Object(id + " lip", hinge + Vector3(s_.length - 0.8f, kPlate * 0.5f + 0.01f, 0), p),
        MeshBuilder::Box({1.4f, 0.02f, Track::kWidth - 0.4f}, 0.5f),
        LevelMaterialOf(LevelMaterial::Warning), false);
    std::vector<MeshData> ribs;
    for (float z : {-Track::kWidth * 0.5f + 0.4f, 0.0f, Track::kWidth * 0.5f - 0.4f}) {
      ribs.push_back(Placed(MeshBuilder::Box({s_.length - 0.4f, 0.35f, 0.25f}),
                            {s_.length * 0.5f, -kPlate * 0.5f - 0.17f, z}));
    }
    level.Draw(level.Object(id + " ribs", hinge, p), Merged(ribs), paint, false);
    // The ram's rod hangs from the plate into its sleeve: it slides out as the plate rises.
    const float ramX = s_.length * 0.65f;
    level.Draw(level.Object(id + " rod", hinge + Vector3(ramX, -kPlate - 1.3f, 0), p),
               MeshBuilder::Cylinder(0.16f, 2.4f, 12), LevelMaterialOf(LevelMaterial::Metal),
               false);
    level.Draw(level.Object(id + " hinge", hinge, t), CylinderZ(0.3f, Track::kWidth + 0.6f, 16),
               steel);

    auto* swing = plate->AddComponent<SimpleRotate>();
    swing->isPhysics = true;
    swing->physycalAnim = true;
    swing->toTheRight = true;
    swing->direction = AxisToRotate::Forward;  // a positive angle lifts the far end
    swing->maxAngle = s_.angle;
    swing->rotPower = s_.angle / (s_.time * 100.0f);
    swing->SetEnabled(false);

    BuildBay(level, t, hinge, ramX);
    Animator* beacons = BuildBeacons(level, t);
    BuildButton(level, t, swing, beacons);
  }

 private:
  // The concrete bay under the plate with the ram's sleeve, and the pit zone below it.
  void BuildBay(LevelBuild& level, Transform* parent, Vector3 hinge, float ramX) const {
    const float x = start.x + s_.length * 0.5f;
    auto concrete = LevelMaterialOf(LevelMaterial::DeckSide);
    for (float z : {-Track::kWidth * 0.5f - 0.25f, Track::kWidth * 0.5f + 0.25f}) {
      level.Draw(level.Object(id + " bay wall", {x, start.y - 1.6f, z}, parent),
                 MeshBuilder::Box({s_.length, 3.2f, 0.5f}, 0.25f), concrete);
    }
    level.Draw(level.Object(id + " bay floor", {x, start.y - 3.4f, 0}, parent),
               MeshBuilder::Box({s_.length, 0.4f, Track::kWidth + 1.0f}, 0.25f), concrete);
    level.Draw(level.Object(id + " sleeve", hinge + Vector3(ramX, -2.3f, 0), parent),
               MeshBuilder::Cylinder(0.3f, 2.0f, 14), LevelMaterialOf(LevelMaterial::MachinePaint));
    Legs(level, id, x, start.y - 3.6f, 0.35f, LevelMaterialOf(LevelMaterial::Support), parent);
    PitZone(level, id + " pit", start.x, start.x + s_.length);
  }

  // Two beacons beside the plate's lip that flash once the plate is called.
  Animator* BuildBeacons(LevelBuild& level, Transform* parent) const {
    GameObject* beacons = level.Object(id + " beacons", {start.x + s_.length, start.y, 0}, parent);
    for (float z : {-Track::kWidth * 0.5f - 0.6f, Track::kWidth * 0.5f + 0.6f}) {
      const Vector3 at(start.x + s_.length - 0.5f, start.y, z);
      level.Draw(level.Object(id + " beacon post", at + Vector3(0, 0.7f, 0), beacons->transform()),
                 MeshBuilder::Cylinder(0.07f, 1.4f, 8), LevelMaterialOf(LevelMaterial::DarkSteel));
      level.Draw(level.Object(id + " beacon", at + Vector3(0, 1.5f, 0), beacons->transform()),
                 MeshBuilder::Cylinder(0.2f, 0.3f, 12),
                 LevelMaterialOf(LevelMaterial::MachinePaint));
    }
    GameObject* light =
        level.Object("Light", {start.x + s_.length, start.y, 0}, beacons->transform());
    for (float z : {-Track::kWidth * 0.5f - 0.6f, Track::kWidth * 0.5f + 0.6f}) {
      level.Draw(level.Object(id + " beacon light",
                              {start.x + s_.length - 0.5f, start.y + 1.78f, z}, light->transform()),
                 MeshBuilder::Sphere(0.19f, 12, 8), LevelMaterialOf(LevelMaterial::LampRed), false);
    }
    light->SetActive(false);
    auto* animator = beacons->AddComponent<Animator>();
    animator->SetController(BeaconController());
    return animator;
  }

  // The button on the road before the plate: a striped plinth with a red cap that the car
  // presses, its lamp post, and the zone that calls the plate up.
  void BuildButton(LevelBuild& level, Transform* parent, SimpleRotate* swing,
                   Animator* beacons) const {
    const float x = start.x - s_.lead;
    const float y = level.track.HeightAt(x).value_or(start.y);
    GameObject* button = level.Object(id + " button", {x, y, 0}, parent);
    Transform* b = button->transform();
    level.Draw(level.Object(id + " plinth", {x, y + 0.02f, 0}, b),
               MeshBuilder::Box({2.0f, 0.04f, Track::kWidth - 1.2f}, 0.5f),
               LevelMaterialOf(LevelMaterial::Warning));
    GameObject* cap = level.Object("Cap", {x, y + 0.04f, 0}, b);
    level.Draw(cap, Placed(MeshBuilder::Box({1.2f, 0.08f, Track::kWidth - 2.4f}), {0, 0.04f, 0}),
               LevelMaterialOf(LevelMaterial::Barrel), false);
    const Vector3 post(x, y, -Track::kWidth * 0.5f - 0.6f);
    level.Draw(level.Object(id + " button post", post + Vector3(0, 0.7f, 0), b),
               MeshBuilder::Cylinder(0.07f, 1.4f, 8), LevelMaterialOf(LevelMaterial::DarkSteel));
    for (bool green : {false, true}) {
      GameObject* bulb = level.Object(green ? "Green" : "Red", post + Vector3(0, 1.5f, 0), b);
      level.Draw(bulb, MeshBuilder::Sphere(0.18f, 12, 8),
                 LevelMaterialOf(green ? LevelMaterial::LampGreen : LevelMaterial::LampRed), false);
      bulb->SetActive(!green);
    }
    auto* animator = button->AddComponent<Animator>();
    animator->SetController(ButtonController());

    GameObject* zone = level.Object(id + " call", {x, y + 1.5f, 0}, b);
    level.Trigger(zone, {2.0f, 3.0f, Track::kWidth});
    auto* press = zone->AddComponent<RotateRamp>();
    press->buttonAni = animator;
    press->ramp = beacons;
    press->velocityLower = s_.velocityLower;
    auto* call = zone->AddComponent<EnableDisable>();
    call->rotators = {swing};
    call->enableVibro = true;
  }

  TiltSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakeTiltRampPiece(PieceParams& params) {
  TiltSettings s;
  s.length = params.Number("length", s.length, 4.0f, 30.0f);
  s.angle = params.Number("angle", s.angle, 5.0f, 45.0f);
  s.lead = params.Number("lead", s.lead, 2.0f, 80.0f);
  s.time = params.Number("time", s.time, 0.1f, 10.0f);
  s.velocityLower = params.Flag("velocityLower", s.velocityLower);
  return std::make_unique<TiltRampPiece>(s);
}

}  // namespace fw::game
