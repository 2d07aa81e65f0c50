// "roller": a ramp `length` long climbing `height` metres whose bed is rollers. They run and
// stop by turns of 5 to 7 seconds, and while they run they push a car on them along the
// ramp by `power` (negative: back down, so the car must climb while they stand). The clock
// at the ramp's foot shows the time left in the phase, its lamp green while they run.
#include <cmath>
#include <memory>

#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "mechanisms/RollRamp.h"
#include "mechanisms/SimpleRotate.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

// These values double as the defaults MakeRollerPiece passes when it reads the parameters.
struct RollerSettings {
  float length = 16.0f;
  float height = 4.0f;
  float power = -10.0f;
};

// Thickness of the bed's collider, measured into the ground from the surface the car drives on.
constexpr float kBed = 0.5f;
constexpr float kRollerUv = 1.5f;  // rollers per metre of bed
constexpr float kClockRadius = 1.1f;

// The clock's lamp: green while the rollers run, red while they stand; each change of phase
// gives the face a little jump.
std::shared_ptr<const AnimatorController> ClockController() {
  // Built on the first call and then shared by the clocks of all roller pieces, which is why it is
  // handed out as const.
  static std::shared_ptr<const AnimatorController> made = [] {
    // The curves find their targets by name, so "Green", "Red" and "Face" must stay the same as
    // the object names BuildClock gives the clock's children. Both lamps are keyed in each clip,
    // so no state leaves the other lamp as it was.
    auto lamps = [](const char* name, bool running, bool pulse) {
      auto clip = std::make_shared<AnimationClip>(name);
      clip->AddCurve("Green", "GameObject", "active", Curve::Constant(0, 0.3f, running ? 1 : 0));
      clip->AddCurve("Red", "GameObject", "active", Curve::Constant(0, 0.3f, running ? 0 : 1));
      if (pulse) {
        // The face swells to 1.15 times its size at 0.12 s and is back to 1 at 0.3 s, the end of
        // the clip, so the steady states follow without a step in scale.
        const Curve bump({{0.0f, 1.0f}, {0.12f, 1.15f}, {0.3f, 1.0f}});
        clip->AddCurve("Face", "Transform", "localScale.x", bump);
        clip->AddCurve("Face", "Transform", "localScale.y", bump);
      }
      clip->SetLength(0.3f);
      return clip;
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "RollerClock";
    AnimatorParameter active;
    active.name = "Active";
    active.type = AnimatorParameterType::Bool;
    controller->parameters = {active,
                              {"Enter", AnimatorParameterType::Trigger},
                              {"Exit", AnimatorParameterType::Trigger}};
    auto state = [&](const char* name, bool running, bool pulse) {
      AnimatorState s;
      s.name = name;
      s.clip = lamps(name, running, pulse);
      return s;
    };
    AnimatorState stopped = state("Stopped", false, false);
    AnimatorState running = state("Running", true, false);
    AnimatorState starting = state("Starting", true, true);
    AnimatorState stopping = state("Stopping", false, true);
    auto to = [](const char* where, std::vector<AnimatorCondition> when, bool exit = false) {
      AnimatorTransition t;
      t.destination = where;
      t.conditions = std::move(when);
      t.hasExitTime = exit;
      return t;
    };
    // The two pulse states have no condition to leave on, only exit time, so each plays its bump
    // and then settles into the steady state with the same lamp lit.
    starting.transitions = {to("Running", {}, true)};
    stopping.transitions = {to("Stopped", {}, true)};
    // Switched by hand (the scene's events) it follows "Active" alone.
    stopped.transitions = {to("Running", {{AnimatorCondition::Mode::If, "Active"}})};
    running.transitions = {to("Stopped", {{AnimatorCondition::Mode::IfNot, "Active"}})};
    controller->states = {stopped, running, starting, stopping};
    // The triggers work from any state, so a change of phase gets its pulse even if the previous
    // one is still playing.
    controller->anyStateTransitions = {to("Starting", {{AnimatorCondition::Mode::If, "Enter"}}),
                                       to("Stopping", {{AnimatorCondition::Mode::If, "Exit"}})};
    return std::shared_ptr<const AnimatorController>(controller);
  }();
  return made;
}

// Lays no road of its own: Lay leaves a break in the track and Build spans it with the tilted bed,
// which carries the collider and the RollRamp. The frame and the clock are built after the bed
// because both hand objects to that RollRamp.
class RollerPiece : public Piece {
 public:
  explicit RollerPiece(const RollerSettings& s) : s_(s) {}

  bool isTrack() const override { return true; }
  // The next piece starts at the top of the ramp: with the defaults, a ramp laid from (0, 0) ends
  // at (16, 4).
  Vector2 Lay(Vector2 from, Track& track) override {
    track.Break();
    return from + Vector2(s_.length, s_.height);
  }

  void Build(LevelBuild& level) const override {
    // `length` is measured level, so the bed itself is longer. The defaults give a slope of about
    // 14 degrees and a bed about 16.5 m along.
    const float slope = std::atan2(s_.height, s_.length) * Mathf::Rad2Deg;
    const float along = std::sqrt(s_.length * s_.length + s_.height * s_.height);
    const Vector3 middle(start.x + s_.length * 0.5f, start.y + s_.height * 0.5f, 0.0f);
    GameObject* root = level.Object(id, middle);
    Transform* t = root->transform();

    // The bed, turned so that its up axis runs up the slope (the way it pushes) and its x
    // axis into the ground under the surface.
    GameObject* bed = level.Object(id + " bed", middle, t);
    bed->SetLayer(GameLayers::kTrack);
    // At a slope of 14 degrees this is a turn of -76: local y then points 14 degrees above the
    // road's direction, and local x points down into the ramp at right angles to it.
    bed->transform()->SetRotation(Quaternion::Euler(0, 0, slope - 90.0f));
    auto* box = bed->AddComponent<BoxCollider>();
    box->SetSize({kBed, along, Track::kWidth});
    // Shifted by half its thickness, so the box's top face, at local x = 0, lies exactly on the
    // line from the piece's start to its end.
    box->SetCenter({kBed * 0.5f, 0, 0});
    // The quarter turn lays the plane's length along the bed's y axis, and the 5 mm step towards
    // -x lifts it out of the collider's face.
    level.Draw(bed,
               Placed(SwappedUV(MeshBuilder::Plane(along, Track::kWidth - 0.3f, 1, 1, kRollerUv)),
                      {-0.005f, 0, 0}, Quaternion::Euler(0, 0, 90)),
               LevelMaterialOf(LevelMaterial::Rollers), false);
    auto* rollers = bed->AddComponent<RollRamp>();
    rollers->power = s_.power;
    // The sign follows `power`, so the bed runs the way it pushes; a power of zero counts as
    // forward.
    rollers->speed = s_.power < 0.0f ? -1.5f : 1.5f;

    BuildFrame(level, t, bed->transform(), along, rollers);
    BuildClock(level, t, rollers);
    PitZone(level, id + " pit", start.x, start.x + s_.length);
  }

 private:
  // Side beams along the bed with the end sprockets that turn while it runs, and legs down to
  // the ground.
  void BuildFrame(LevelBuild& level, Transform* parent, Transform* bed, float along,
                  RollRamp* rollers) const {
    auto paint = LevelMaterialOf(LevelMaterial::MachinePaint);
    auto steel = LevelMaterialOf(LevelMaterial::DarkSteel);
    const Vector3 middle = bed->position();
    for (float z : {-Track::kWidth * 0.5f - 0.2f, Track::kWidth * 0.5f + 0.2f}) {
      GameObject* beam = level.Object(id + " beam", middle + Vector3(0, 0, z), bed);
      // No rotation relative to the bed means the beam shares its tilt, so the box's long y side
      // follows the slope. In local x it reaches from -0.1 to 0.8, which leaves a 10 cm lip above
      // the surface.
      beam->transform()->SetLocalRotation(Quaternion::identity());
      level.Draw(beam, Placed(MeshBuilder::Box({0.9f, along + 0.6f, 0.35f}, 0.5f), {0.35f, 0, 0}),
                 paint);
      for (float end : {-1.0f, 1.0f}) {
        GameObject* sprocket = level.Object(id + " sprocket", Vector3::zero(), bed);
        // Set in the bed's own axes, 0.2 m in from each end of the bed; the factor on z moves the
        // sprocket outwards from the beam's centre line.
        sprocket->transform()->SetLocalPosition({0.35f, end * (along * 0.5f - 0.2f), z * 1.06f});
        sprocket->transform()->SetLocalRotation(Quaternion::identity());
        level.Draw(sprocket, GearMesh(0.45f, 0.12f, 10, 0.12f), steel, false);
        auto* spin = sprocket->AddComponent<SimpleRotate>();
        // Opposite in sign to `power`, so the sprockets reverse together with the bed.
        spin->rotPower = s_.power < 0.0f ? 240.0f : -240.0f;
        spin->rotDirection = {0, 0, 1};
        rollers->gears.push_back(spin);
      }
    }
    const float ground = level.settings.ground;
    for (float f : {0.2f, 0.5f, 0.8f}) {
      const float x = start.x + s_.length * f;
      const float top = start.y + s_.height * f - 0.6f;
      // Leaves out legs that would be too short, or below ground where the ramp dips. With start
      // and ground at 0 and the default climb, the tops are at 0.2, 1.4 and 2.6 m, so only the
      // last two are built.
      if (top - ground < 0.5f) continue;
      Legs(level, id, x, top, 0.22f, paint, parent);
    }
  }

  // On a post at the ramp's foot, facing the camera: the face with its marks, the hand the
  // rollers turn, and the two lamps.
  void BuildClock(LevelBuild& level, Transform* parent, RollRamp* rollers) const {
    // Negative z is the camera's side of the road; the clock stands 1.5 m before the ramp, clear
    // of the road's edge.
    const Vector3 at(start.x - 1.5f, start.y + 4.2f, -Track::kWidth * 0.5f - 1.2f);
    auto steel = LevelMaterialOf(LevelMaterial::DarkSteel);
    level.Draw(
        level.Object(id + " clock post", {at.x, (start.y + at.y) * 0.5f - 0.6f, at.z}, parent),
        MeshBuilder::Cylinder(0.12f, at.y - start.y + 0.8f, 10), steel);
    GameObject* clock = level.Object(id + " clock", at, parent);
    // Placed under the clock object, where the controller's curves look for it by this name. The
    // marks hang from it and swell with it.
    GameObject* face = level.Object("Face", at, clock->transform());
    level.Draw(face, CylinderZ(kClockRadius, 0.12f, 40), LevelMaterialOf(LevelMaterial::ClockFace),
               false);
    std::vector<MeshData> marks;
    marks.push_back(
        Placed(MeshBuilder::Ring(kClockRadius, 0.12f, 0.2f, 360.0f, 40), Vector3::zero()));
    for (int i = 0; i < 12; ++i) {
      // Sine for x and cosine for y count the marks clockwise from the top: i = 3 gives 90
      // degrees, straight to the right. Every third mark is the longer one.
      const float a = 30.0f * i;
      const float r = a * Mathf::Deg2Rad;
      marks.push_back(Placed(
          MeshBuilder::Box({0.06f, i % 3 == 0 ? 0.28f : 0.16f, 0.02f}),
          {std::sin(r) * (kClockRadius - 0.22f), std::cos(r) * (kClockRadius - 0.22f), -0.07f},
          Quaternion::Euler(0, 0, -a)));
    }
    level.Draw(level.Object(id + " clock marks", at, face->transform()), Merged(marks), steel,
               false);
    // A child of the clock and not of the face, so the jump in scale leaves it alone; it sits 0.1
    // m nearer the camera to clear the marks.
    GameObject* hand =
        level.Object(id + " clock hand", at + Vector3(0, 0, -0.1f), clock->transform());
    // The bar runs from 0.1 m below the object's origin to 0.78 m above it, so turning the object
    // swings the hand about the centre of the face.
    level.Draw(hand,
               Merged({Placed(MeshBuilder::Box({0.09f, kClockRadius * 0.8f, 0.03f}),
                              {0, kClockRadius * 0.4f - 0.1f, 0}),
                       CylinderZ(0.1f, 0.06f, 12)}),
               LevelMaterialOf(LevelMaterial::LampRed), false);
    rollers->clock_Arrow = hand;
    for (float side : {-1.0f, 1.0f}) {
      // Red is on the left and green on the right. The names carry no id, unlike most objects
      // here, because the clips address them.
      GameObject* bulb =
          level.Object(side < 0 ? "Red" : "Green",
                       at + Vector3(side * 0.45f, kClockRadius + 0.35f, 0), clock->transform());
      level.Draw(bulb, MeshBuilder::Sphere(0.2f, 12, 8),
                 LevelMaterialOf(side < 0 ? LevelMaterial::LampRed : LevelMaterial::LampGreen),
                 false);
    }
    level.Draw(level.Object(id + " clock housing", at + Vector3(0, 0, 0.12f), clock->transform()),
               CylinderZ(kClockRadius + 0.15f, 0.15f, 40),
               LevelMaterialOf(LevelMaterial::MachinePaint), false);
    // The animator sits on the parent of Face, Red and Green, so those bare names work as curve
    // paths. The RollRamp gets a pointer to it along with the hand.
    auto* animator = clock->AddComponent<Animator>();
    animator->SetController(ClockController());
    rollers->ani = animator;
  }

  RollerSettings s_;
};

}  // namespace

// The slope limit holds for climbs and descents alike: at a length of 10, heights of 12 and -12
// pass and 12.5 fails. A failure is recorded in `params`, and a piece is still returned.
std::unique_ptr<Piece> MakeRollerPiece(PieceParams& params) {
  RollerSettings s;
  s.length = params.Number("length", s.length, 4.0f, 80.0f);
  s.height = params.Number("height", s.height, -20.0f, 20.0f);
  s.power = params.Number("power", s.power, -100.0f, 100.0f);
  if (std::fabs(s.height) > s.length * 1.2f) {
    params.Fail("parameter \"height\": too steep for its length (more than 50 degrees)");
  }
  return std::make_unique<RollerPiece>(s);
}

}  // namespace fw::game
