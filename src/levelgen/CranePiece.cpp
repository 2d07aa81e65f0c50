// "crane": a pick-up pad `pad` metres long at the end of the road, with a buffer at its end,
// and a tower crane that lifts a car waiting there `lift` metres, carries it `reach` metres
// over the break beyond and sets it down on the road on the far side (`drop` metres higher or
// lower). The whole carry takes `seconds`. The car is stopped dead where the hook takes it.
// A car that misses the pad falls into the pit.
#include <cmath>
#include <memory>

#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "mechanisms/CraneLift.h"
#include "mechanisms/CraneLiftExit.h"
#include "mechanisms/EnableDisable.h"
#include "mechanisms/SlideAndLiftTrigger.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshBuilder.h"

namespace fw::game {
namespace {

struct CraneSettings {
  float pad = 8.0f;
  float reach = 24.0f;
  float drop = 0.0f;
  float lift = 5.0f;
  float seconds = 7.0f;
};

// Where a waiting car's body is held: its centre above the road, and a little in front of the
// track's middle, so the hook's world z is already behind the car's when it is switched on.
constexpr float kHold = 0.85f;
constexpr float kHoldZ = -0.5f;
// The car's centre when its nose meets the zone, metres before the buffer.
constexpr float kWaitBeforeBuffer = 3.0f;
constexpr float kBuffer = 0.8f;
constexpr float kTowerZ = Track::kWidth * 0.5f + 3.0f;

class CranePiece : public Piece {
 public:
  explicit CranePiece(const CraneSettings& s) : s_(s) {}

  bool isTrack() const override { return true; }
  Vector2 Lay(Vector2 from, Track& track) override {
    track.Lay({from, from + Vector2(s_.pad, 0.0f)}, SurfaceLook::Metal);
    track.Break();
    return from + Vector2(s_.pad + s_.reach, s_.drop);
  }

  void Build(LevelBuild& level) const override {
    const float padEnd = start.x + s_.pad;
    const float pickX = padEnd - kWaitBeforeBuffer;
    const float dropX = padEnd + s_.reach + kWaitBeforeBuffer;
    const float top = std::max(start.y, start.y + s_.drop) + s_.lift + 7.0f;
    GameObject* root = level.Object(id, {pickX, top, 0.0f});
    Transform* t = root->transform();

    BuildTower(level, t, (pickX + dropX) * 0.5f, top, pickX, dropX);
    Rig rig = BuildRig(level, t, {pickX, top, 0.0f});

    auto* crane = root->AddComponent<Animator>();
    crane->SetController(Controller(top, pickX, dropX));
    auto* hook = rig.grab->AddComponent<CraneLift>();
    hook->anim = crane;
    root->AddComponent<CraneLiftExit>()->crane = hook;
    rig.grab->SetActive(false);

    // The pad's end: a buffer, the zone that stops the car and the one that switches the hook
    // on, both where the car's nose comes in.
    level.SolidBox(id + " buffer", {padEnd - kBuffer * 0.5f, start.y + 0.5f, 0.0f},
                   {kBuffer, 1.0f, Track::kWidth}, LevelMaterialOf(LevelMaterial::Warning), t);
    const float zoneX = padEnd - kBuffer - 1.0f;
    GameObject* stop = level.Object(id + " stop", {zoneX, start.y + 1.5f, 0.0f}, t);
    level.Trigger(stop, {2.0f, 3.0f, Track::kWidth});
    stop->AddComponent<SlideAndLiftTrigger>()->stopCar = true;
    EnableDisable* call = EventZone(level, id + " call", zoneX, {2.0f, 3.0f, Track::kWidth}, t);
    call->enable = {rig.grab};
    PitZone(level, id + " pit", padEnd, padEnd + s_.reach);
    WarningStrip(level, id + " landing", padEnd + s_.reach, 1.2f, start.y + s_.drop, t);
  }

 private:
  struct Rig {
    GameObject* grab = nullptr;
  };

  // The trolley on the jib, the cable and the hook block under it, and the point the car is
  // held at (turned to face along the level, as the car does).
  Rig BuildRig(LevelBuild& level, Transform* parent, Vector3 trolleyAt) const {
    auto steel = LevelMaterialOf(LevelMaterial::DarkSteel);
    auto paint = LevelMaterialOf(LevelMaterial::MachinePaint);
    GameObject* trolley = level.Object("Trolley", trolleyAt + Vector3(0, -0.9f, 0), parent);
    level.Draw(trolley, MeshBuilder::Box({1.8f, 0.6f, 1.6f}, 0.5f), paint, false);
    for (float x : {-0.6f, 0.6f}) {
      level.Draw(
          level.Object("Trolley wheel", trolley->transform()->position() + Vector3(x, 0.35f, 0),
                       trolley->transform()),
          CylinderZ(0.22f, 1.7f, 12), steel, false);
    }
    const float hookY = HookHeight(start.y) - trolley->transform()->position().y;
    GameObject* cable = level.Object("Cable", Vector3::zero(), trolley->transform());
    cable->transform()->SetLocalPosition({0, hookY * 0.5f, 0});
    cable->transform()->SetLocalScale({1, -hookY, 1});
    level.Draw(cable,
               Merged({Placed(MeshBuilder::Cylinder(0.04f, 1.0f, 6), {0.25f, 0, 0}),
                       Placed(MeshBuilder::Cylinder(0.04f, 1.0f, 6), {-0.25f, 0, 0})}),
               LevelMaterialOf(LevelMaterial::Rubber), false);
    GameObject* hook = level.Object("Hook", Vector3::zero(), trolley->transform());
    hook->transform()->SetLocalPosition({0, hookY, 0});
    level.Draw(hook, MeshBuilder::RoundedBox({0.9f, 0.7f, 0.5f}, 0.1f), paint, false);
    // The spreader that takes the car: a bar across it and four straps down to its wheels.
    std::vector<MeshData> spreader;
    spreader.push_back(Placed(MeshBuilder::Box({3.6f, 0.18f, 0.25f}), {0, -0.6f, 0}));
    spreader.push_back(Placed(MeshBuilder::Box({0.25f, 0.18f, 2.2f}), {-1.7f, -0.6f, 0}));
    spreader.push_back(Placed(MeshBuilder::Box({0.25f, 0.18f, 2.2f}), {1.7f, -0.6f, 0}));
    for (float x : {-1.7f, 1.7f}) {
      for (float z : {-1.05f, 1.05f}) {
        spreader.push_back(Bar({x, -0.6f, z}, {x, -1.45f, z}, 0.06f));
      }
    }
    level.Draw(level.Object("Spreader", hook->transform()->position(), hook->transform()),
               Merged(spreader), steel, false);
    GameObject* grab = level.Object("Grab", Vector3::zero(), hook->transform());
    grab->transform()->SetLocalPosition({0, -0.8f, kHoldZ});
    grab->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    return {grab};
  }

  // The hook block's height that holds a car's centre kHold above the road at `road`.
  static float HookHeight(float road) { return road + kHold + 0.8f; }

  // The tower behind the track, its cab, the jib over the track from the pad to the landing,
  // and the counterweight.
  void BuildTower(LevelBuild& level, Transform* parent, float x, float top, float x0,
                  float x1) const {
    const float ground = level.settings.ground;
    auto paint = LevelMaterialOf(LevelMaterial::MachinePaint);
    auto steel = LevelMaterialOf(LevelMaterial::DarkSteel);
    level.Draw(level.Object(id + " tower", {x, ground, kTowerZ}, parent),
               Lattice(top - ground + 0.6f, 2.0f, 0.22f), paint);
    level.Draw(level.Object(id + " cab", {x - 1.6f, top - 1.2f, kTowerZ - 1.2f}, parent),
               MeshBuilder::RoundedBox({1.8f, 1.8f, 1.6f}, 0.12f),
               LevelMaterialOf(LevelMaterial::Accent));
    level.Draw(level.Object(id + " cab window", {x - 1.6f, top - 1.0f, kTowerZ - 2.02f}, parent),
               MeshBuilder::Box({1.3f, 0.8f, 0.04f}), LevelMaterialOf(LevelMaterial::Glass));
    // The jib: a triangular lattice along x, over the middle of the track.
    const float from = x0 - 3.0f, to = x1 + 3.0f;
    std::vector<MeshData> jib;
    for (float z : {-0.8f, 0.8f})
      jib.push_back(Bar({from, top, z}, {to, top, z}, 0.16f));
    jib.push_back(Bar({from, top + 1.3f, 0}, {to, top + 1.3f, 0}, 0.16f));
    const int bays = std::max(2, static_cast<int>((to - from) / 1.8f));
    for (int i = 0; i <= bays; ++i) {
      const float bx = from + (to - from) * i / bays;
      jib.push_back(Bar({bx, top, -0.8f}, {bx, top, 0.8f}, 0.1f));
      for (float z : {-0.8f, 0.8f})
        jib.push_back(Bar({bx, top, z}, {bx + (to - from) / bays * 0.5f, top + 1.3f, 0}, 0.1f));
      for (float z : {-0.8f, 0.8f})
        jib.push_back(Bar({bx, top, z}, {bx - (to - from) / bays * 0.5f, top + 1.3f, 0}, 0.1f));
    }
    // The arm from the tower's top to the jib, and the counter-jib behind with its weight.
    jib.push_back(Bar({x, top + 0.6f, 0}, {x, top + 0.6f, kTowerZ}, 0.5f));
    jib.push_back(Bar({x, top + 0.6f, kTowerZ}, {x, top + 0.6f, kTowerZ + 6.0f}, 0.4f));
    level.Draw(level.Object(id + " jib", Vector3::zero(), parent), Merged(jib), paint);
    level.Draw(level.Object(id + " counterweight", {x, top - 0.2f, kTowerZ + 5.6f}, parent),
               MeshBuilder::Box({2.2f, 1.8f, 1.6f}, 0.5f), LevelMaterialOf(LevelMaterial::Support));
    Lamp(level, id + " beacon", {x, top + 0.9f, kTowerZ}, parent, false);
  }

  // Waits for "isActive" (the hook has the car), then: up, along the jib, down, the drop
  // ("ExitCrane", which CraneLiftExit answers), and the empty hook back up.
  std::shared_ptr<const AnimatorController> Controller(float top, float x0, float x1) const {
    const float T = s_.seconds;
    const float trolleyY = top - 0.9f;
    const float low = HookHeight(start.y) - trolleyY;
    const float high = low + s_.lift;
    const float landing = HookHeight(start.y + s_.drop) - trolleyY + 0.05f;
    const float along = x1 - x0;
    auto clip = std::make_shared<AnimationClip>("Carry");
    const Curve hookY({{0.0f, low},
                       {0.25f * T, high},
                       {0.7f * T, high},
                       {0.9f * T, landing},
                       {T, landing + 1.5f}});
    clip->AddCurve("Trolley", "Transform", "localPosition.x",
                   Curve({{0.0f, 0.0f}, {0.25f * T, 0.0f}, {0.7f * T, along}}));
    clip->AddCurve("Trolley/Hook", "Transform", "localPosition.y", hookY);
    // The cable runs from the trolley to the hook: half-way down, as long as the drop.
    std::vector<Keyframe> half, length;
    for (const Keyframe& k : hookY.keys()) {
      half.push_back({k.time, k.value * 0.5f});
      length.push_back({k.time, -k.value});
    }
    clip->AddCurve("Trolley/Cable", "Transform", "localPosition.y", Curve(half));
    clip->AddCurve("Trolley/Cable", "Transform", "localScale.y", Curve(length));
    clip->AddEvent({0.9f * T, "ExitCrane", {}});
    clip->SetLength(T);

    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Crane";
    AnimatorParameter active;
    active.name = "isActive";
    active.type = AnimatorParameterType::Bool;
    controller->parameters = {active};
    AnimatorState wait;
    wait.name = "Wait";
    AnimatorTransition go;
    go.destination = "Carry";
    go.conditions = {{AnimatorCondition::Mode::If, "isActive"}};
    wait.transitions = {go};
    AnimatorState carry;
    carry.name = "Carry";
    carry.clip = clip;
    AnimatorTransition rest;
    rest.destination = "Done";
    rest.hasExitTime = true;
    rest.exitTime = 1.0f;
    carry.transitions = {rest};
    AnimatorState done;
    done.name = "Done";
    controller->states = {wait, carry, done};
    return controller;
  }

  CraneSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakeCranePiece(PieceParams& params) {
  CraneSettings s;
  s.pad = params.Number("pad", s.pad, 6.0f, 60.0f);
  s.reach = params.Number("reach", s.reach, 6.0f, 80.0f);
  s.drop = params.Number("drop", s.drop, -20.0f, 20.0f);
  s.lift = params.Number("lift", s.lift, 1.0f, 20.0f);
  s.seconds = params.Number("seconds", s.seconds, 2.0f, 30.0f);
  return std::make_unique<CranePiece>(s);
}

}  // namespace fw::game
