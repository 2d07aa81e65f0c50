// "jumppad": a striped plate `length` metres long set in the road over a piston. The car
// running onto it sets it off: it kicks up `height` metres in `time` seconds, throwing the
// car into the air, then drops back and goes on pumping, `pauseTime` seconds at each end.
// While it kicks the car's wheels do not count as on the ground (the plate is a "Jumper"),
// and the pad gives one jump-pad rumble.
//
// "props": an event trigger across the road at its place, and `count` crates (or barrels)
// stacked across the road `at` metres further on. When the car reaches the trigger the props
// are let go and thrown: up by `force`, along the road by `right_force`, away from the camera
// by `exploForce` (each throw its own share, 0.1 to 1.1 of it). With `OnEnter` off the car
// lets them go by leaving the trigger. With `destroyProps` they vanish `timer` seconds after a
// second firing.
#include <cmath>
#include <memory>

#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "mechanisms/EnableDisable.h"
#include "mechanisms/JumperFix.h"
#include "mechanisms/SlideAndLift.h"
#include "mechanisms/SlideAndLiftTrigger.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshBuilder.h"
#include "vehicle/GravityCustom.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

struct PadSettings {
  float length = 6.0f;
  float height = 1.5f;
  float time = 0.3f;
  float pauseTime = 1.5f;
};

constexpr float kPadThickness = 0.4f;

// The kick's word to the wheels: off the ground from the start of the kick until it is done.
std::shared_ptr<const AnimatorController> PadController(float kick) {
  auto clip = std::make_shared<AnimationClip>("Kick");
  clip->AddEvent({0.0f, "WheelsOFF", {}});
  clip->AddEvent({kick + 0.3f, "WheelsON", {}});
  clip->AddCurve("Lamp", "GameObject", "active", Curve::Constant(0, kick + 0.3f, 1));
  clip->SetLength(kick + 0.5f);
  auto done = std::make_shared<AnimationClip>("Done");
  done->AddCurve("Lamp", "GameObject", "active", Curve::Constant(0, 0.1f, 0));
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "JumpPad";
  AnimatorState kickState;
  kickState.name = "Kick";
  kickState.clip = clip;
  AnimatorTransition end;
  end.destination = "Done";
  end.hasExitTime = true;
  kickState.transitions = {end};
  AnimatorState doneState;
  doneState.name = "Done";
  doneState.clip = done;
  controller->states = {kickState, doneState};
  return controller;
}

class JumpPadPiece : public Piece {
 public:
  explicit JumpPadPiece(const PadSettings& s) : s_(s) {}

  bool isTrack() const override { return true; }
  Vector2 Lay(Vector2 from, Track& track) override {
    track.Break();
    return from + Vector2(s_.length, 0.0f);
  }

  void Build(LevelBuild& level) const override {
    const float x = start.x + s_.length * 0.5f;
    const Vector3 at(x, start.y - kPadThickness * 0.5f, 0.0f);
    GameObject* root = level.Object(id, {x, start.y, 0.0f});
    Transform* t = root->transform();

    GameObject* plate = level.Object(id + " plate", at, t);
    plate->SetLayer(GameLayers::kTrack);
    plate->SetTag("Jumper");
    KinematicBody(plate);
    const float length = s_.length - 0.2f;
    plate->AddComponent<BoxCollider>()->SetSize({length, kPadThickness, Track::kWidth});
    level.Draw(plate, MeshBuilder::Box({length, kPadThickness, Track::kWidth}, 0.5f),
               LevelMaterialOf(LevelMaterial::Warning), false);
    Transform* p = plate->transform();
    // The piston's rod and a coil of spring under the plate, going up and down with it.
    level.Draw(level.Object(id + " rod", at + Vector3(0, -1.4f, 0), p),
               MeshBuilder::Cylinder(0.3f, 2.4f, 16), LevelMaterialOf(LevelMaterial::Metal), false);
    std::vector<MeshData> coil;
    for (int i = 0; i < 6; ++i) {
      coil.push_back(Placed(MeshBuilder::Torus(0.75f, 0.09f, 24, 8), {0, -0.45f - 0.22f * i, 0},
                            Quaternion::Euler(90, 0, 0)));
    }
    level.Draw(level.Object(id + " spring", at, p), Merged(coil),
               LevelMaterialOf(LevelMaterial::Barrel), false);

    auto* piston = plate->AddComponent<SlideAndLift>();
    piston->destination = at + Vector3(0, s_.height, 0);
    piston->repeat = true;
    piston->pauseTime = s_.pauseTime;
    piston->startSpeed = piston->middleSpeed = s_.time;
    piston->endSpeed = s_.time * 2.0f;
    piston->SetEnabled(false);

    // The pit's frame and the piston's cylinder.
    auto steel = LevelMaterialOf(LevelMaterial::DarkSteel);
    for (float z : {-Track::kWidth * 0.5f - 0.2f, Track::kWidth * 0.5f + 0.2f}) {
      level.Draw(level.Object(id + " frame", {x, start.y - 1.2f, z}, t),
                 MeshBuilder::Box({s_.length + 0.4f, 2.4f, 0.4f}, 0.5f), steel);
    }
    level.Draw(level.Object(id + " cylinder", {x, start.y - 3.0f, 0}, t),
               MeshBuilder::Cylinder(0.45f, 2.0f, 16),
               LevelMaterialOf(LevelMaterial::MachinePaint));
    level.Draw(level.Object(id + " base", {x, start.y - 4.1f, 0}, t),
               MeshBuilder::Box({s_.length + 0.4f, 0.4f, Track::kWidth + 0.8f}, 0.5f),
               LevelMaterialOf(LevelMaterial::Support));
    Legs(level, id, x, start.y - 4.3f, 0.35f, LevelMaterialOf(LevelMaterial::Support), t);
    PitZone(level, id + " pit", start.x, start.x + s_.length);

    GameObject* pad = level.Object(id + " pad", {x, start.y, 0}, t);
    GameObject* lamp =
        Lamp(level, "Lamp", {x - s_.length * 0.5f, start.y, -Track::kWidth * 0.5f - 0.5f},
             pad->transform(), true);
    lamp->SetActive(false);
    Lamp(level, id + " idle lamp",
         {x - s_.length * 0.5f + 0.5f, start.y, -Track::kWidth * 0.5f - 0.5f}, t, false);
    pad->AddComponent<JumperFix>()->platform = plate;
    auto* kick = pad->AddComponent<Animator>();
    kick->SetController(PadController(s_.time));
    kick->SetEnabled(false);

    // Driving onto the plate sets it off: the piston, and the kick's word to the wheels. The
    // zone is the plate's far half, so the car's nose sets it off with its front wheels already
    // on the plate; a zone at the plate's start would raise it in front of a fast car like a
    // wall.
    GameObject* go = level.Object(id + " go", {x + s_.length * 0.25f, start.y + 1.5f, 0}, t);
    level.Trigger(go, {s_.length * 0.5f, 3.0f, Track::kWidth});
    go->AddComponent<SlideAndLiftTrigger>()->script = piston;
    EnableDisable* event = EventZone(level, id + " event", x + s_.length * 0.25f,
                                     {s_.length * 0.5f, 3.0f, Track::kWidth}, t);
    event->animationEnable = {kick};
    event->enableVibro = true;
    event->jumperVibro = true;
  }

 private:
  PadSettings s_;
};

struct PropSettings {
  bool barrels = false;
  int count = 6;
  float at = 8.0f;
  bool addForce = true, addExplosionRight = false, addExplosion = false;
  float force = 300.0f, right_force = 0.0f, exploForce = 0.0f;
  bool OnEnter = true;
  bool destroyProps = true;
  float timer = 10.0f;
};

class PropsPiece : public Piece {
 public:
  explicit PropsPiece(const PropSettings& s) : s_(s) {}

  void Build(LevelBuild& level) const override {
    GameObject* root = level.Object(id, {start.x, start.y, 0.0f});
    EnableDisable* trigger =
        EventZone(level, id + " trigger", start.x, {2.0f, 4.0f, Track::kWidth}, root->transform());
    trigger->addForce = s_.addForce;
    trigger->addExplosionRight = s_.addExplosionRight;
    trigger->addExplosion = s_.addExplosion;
    trigger->force = s_.force;
    trigger->right_force = s_.right_force;
    trigger->exploForce = s_.exploForce;
    trigger->OnEnter = s_.OnEnter;
    trigger->destroyProps = s_.destroyProps;
    trigger->timer = s_.timer;
    trigger->enableVibro = true;
    trigger->propWallVibroBig = true;
    // A marker on the road where the trigger lies.
    WarningStrip(level, id + " mark", start.x - 0.5f, 1.0f, start.y, trigger->transform());

    // Stacked across the road in rows, each row one fewer, as a pile stands. They are the
    // trigger's children, so they go with it.
    const float x = start.x + s_.at;
    const float y = level.track.HeightAt(x).value_or(start.y);
    const float size = s_.barrels ? 1.0f : 1.2f;
    int left = s_.count;
    for (int row = 0; left > 0; ++row) {
      const int inRow = std::min(left, std::max(1, 5 - row));
      for (int i = 0; i < inRow; ++i, --left) {
        const float z = (i - (inRow - 1) * 0.5f) * (size + 0.15f);
        const Vector3 place(x + (row % 2) * 0.1f, y + size * (row + 0.5f) + 0.01f, z);
        trigger->rigidbodyActivator.push_back(Prop(level, trigger->transform(), place, size));
      }
    }
  }

 private:
  Rigidbody* Prop(LevelBuild& level, Transform* parent, Vector3 at, float size) const {
    GameObject* prop = level.Object(id + (s_.barrels ? " barrel" : " crate"), at, parent);
    prop->SetTag("props");
    auto* body = prop->AddComponent<Rigidbody>();
    body->SetMass(s_.barrels ? 40.0f : 30.0f);
    body->SetIsKinematic(true);
    body->SetMaxAngularVelocity(20.0f);
    // Their own gravity, switched on as they are let go (the car's, so they fall alike).
    prop->AddComponent<GravityCustom>()->SetEnabled(false);
    if (s_.barrels) {
      prop->AddComponent<BoxCollider>()->SetSize({size * 0.9f, size, size * 0.9f});
      level.Draw(prop, MeshBuilder::Cylinder(size * 0.45f, size, 18),
                 LevelMaterialOf(LevelMaterial::Barrel), false);
      level.Draw(
          level.Object(id + " hoops", at, prop->transform()),
          Merged({Placed(MeshBuilder::Cylinder(size * 0.47f, 0.08f, 18), {0, size * 0.3f, 0}),
                  Placed(MeshBuilder::Cylinder(size * 0.47f, 0.08f, 18), {0, -size * 0.3f, 0})}),
          LevelMaterialOf(LevelMaterial::DarkSteel), false);
    } else {
      prop->AddComponent<BoxCollider>()->SetSize({size, size, size});
      level.Draw(prop, MeshBuilder::Box({size, size, size}, 1.0f),
                 LevelMaterialOf(LevelMaterial::Wood), false);
      // Battens round the crate's edges.
      std::vector<MeshData> battens;
      const float h = size * 0.5f;
      for (float a : {-h, h}) {
        for (float b : {-h, h}) {
          battens.push_back(Placed(MeshBuilder::Box({size + 0.04f, 0.1f, 0.1f}), {0, a, b}));
          battens.push_back(Placed(MeshBuilder::Box({0.1f, size + 0.04f, 0.1f}), {a, 0, b}));
          battens.push_back(Placed(MeshBuilder::Box({0.1f, 0.1f, size + 0.04f}), {a, b, 0}));
        }
      }
      level.Draw(level.Object(id + " battens", at, prop->transform()), Merged(battens),
                 LevelMaterialOf(LevelMaterial::TreeTrunk), false);
    }
    return body;
  }

  PropSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakeJumpPadPiece(PieceParams& params) {
  PadSettings s;
  s.length = params.Number("length", s.length, 3.0f, 20.0f);
  s.height = params.Number("height", s.height, 0.3f, 6.0f);
  s.time = params.Number("time", s.time, 0.05f, 5.0f);
  s.pauseTime = params.Number("pauseTime", s.pauseTime, 0.0f, 30.0f);
  return std::make_unique<JumpPadPiece>(s);
}

std::unique_ptr<Piece> MakePropsPiece(PieceParams& params) {
  PropSettings s;
  s.barrels = params.Choice("kind", "crates", {"crates", "barrels"}) == "barrels";
  s.count = params.Integer("count", s.count, 1, 30);
  s.at = params.Number("at", s.at, 0.0f, 60.0f);
  s.addForce = params.Flag("addForce", s.addForce);
  s.addExplosionRight = params.Flag("addExplosionRight", s.addExplosionRight);
  s.addExplosion = params.Flag("addExplosion", s.addExplosion);
  s.force = params.Number("force", s.force, 0.0f, 100000.0f);
  s.right_force = params.Number("right_force", s.right_force, -100000.0f, 100000.0f);
  s.exploForce = params.Number("exploForce", s.exploForce, -100000.0f, 100000.0f);
  s.OnEnter = params.Flag("OnEnter", s.OnEnter);
  s.destroyProps = params.Flag("destroyProps", s.destroyProps);
  s.timer = params.Number("timer", s.timer, 0.0f, 600.0f);
  return std::make_unique<PropsPiece>(s);
}

}  // namespace fw::game
