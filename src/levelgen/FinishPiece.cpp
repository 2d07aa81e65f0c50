// "finish": the finish line under a checkered arch that bursts into confetti when the car
// crosses. Variants: "normal"; "challenge" (never drives the car on through, always waits
// the long delay); "pull" (the car is pulled into a garage `pullTo` metres on, at `pullRate`,
// and switched off there); "cinematic" (a fast car, `minSpeed` or more when `speedCheck`,
// sets off the slow-motion finish camera `lead` metres before the line). `direction` is the
// throttle a fast car keeps after the line.
#include <memory>

#include "level/CanvasGameController.h"
#include "level/EpicFinish.h"
#include "level/FinishAnimator.h"
#include "level/FinishPlane.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticleSystem.h"

namespace fw::game {
namespace {

// Height of the posts and of the arch's centre above the road at the line, so the banner is
// centred on the tops of the posts.
constexpr float kArchHeight = 6.5f;
// The posts stand 0.6 m outside each edge of the track, clear of the car's way.
constexpr float kPostZ = Track::kWidth * 0.5f + 0.6f;
// Particles in one burst, handed to the "Emit" event; BuildArch clears the emitter's own bursts,
// so the number is set here.
constexpr int kConfetti = 150;

enum class FinishVariant { Normal, Challenge, Pull, Cinematic };

// The defaults here are also the fallbacks MakeFinishPiece passes to most parameters. The pull and
// cinematic fields keep them in the other variants, where Build doesn't read them.
struct FinishSettings {
  FinishVariant variant = FinishVariant::Normal;
  int direction = 1;
  float pullTo = 20.0f;
  float pullRate = 3.0f;
  float minSpeed = 30.0f;
  bool speedCheck = true;
  float lead = 8.0f;
};

// The banner's celebration: it jumps and a burst of confetti flies up.
std::shared_ptr<const AnimatorController> ArchController() {
  // Built on the first call and then shared by every finish arch, which is why it is handed out as
  // const: a change would reach them all.
  static std::shared_ptr<const AnimatorController> made = [] {
    auto clip = std::make_shared<AnimationClip>("Celebrate");
    // Starts and ends at 1, so the banner is back at its own size when the clip ends: 1.4 m tall,
    // it peaks at 1.89 m after 0.15 s and dips to 1.26 m at 0.4 s.
    const Curve bounce({{0.0f, 1.0f}, {0.15f, 1.35f}, {0.4f, 0.9f}, {0.6f, 1.0f}});
    // The path is the name of the arch's child object, so it must match the "Banner" made in
    // BuildArch. Only y and x are scaled; the span across the road, z, stays put on the posts.
    clip->AddCurve("Banner", "Transform", "localScale.y", bounce);
    clip->AddCurve("Banner", "Transform", "localScale.x", bounce);
    clip->AddEvent({0.0f, "Emit", OperationArg(kConfetti)});
    clip->SetLength(0.6f);
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "FinishArch";
    controller->parameters = {{"finish", AnimatorParameterType::Trigger}};
    AnimatorState idle;
    idle.name = "Idle";
    AnimatorTransition celebrate;
    celebrate.destination = "Celebrate";
    // "finish" must be spelled as in the parameter list above, or the condition has nothing to
    // test.
    celebrate.conditions = {{AnimatorCondition::Mode::If, "finish"}};
    idle.transitions = {celebrate};
    AnimatorState party;
    party.name = "Celebrate";
    party.clip = clip;
    AnimatorTransition back;
    back.destination = "Idle";
    // No condition is set, so the way back to Idle is by time alone, and the arch can then
    // celebrate again.
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    party.transitions = {back};
    controller->states = {idle, party};
    return std::shared_ptr<const AnimatorController>(controller);
  }();
  return made;
}

class FinishPiece : public Piece {
 public:
  explicit FinishPiece(const FinishSettings& s) : s_(s) {}

  void Build(LevelBuild& level) const override {
    GameObject* root = level.Object(id, {start.x, start.y, 0.0f});
    Transform* t = root->transform();
    // Centred 0.012 m up and 0.02 m thick, the line's underside is 0.002 m above the road, which
    // keeps the two surfaces from flickering through each other.
    level.Draw(level.Object(id + " line", {start.x, start.y + 0.012f, 0.0f}, t),
               MeshBuilder::Box({1.2f, 0.02f, Track::kWidth - 1.2f}, 0.5f),
               LevelMaterialOf(LevelMaterial::Checker));
    for (float z : {-kPostZ, kPostZ}) {
      level.Draw(level.Object(id + " post", {start.x, start.y + kArchHeight * 0.5f, z}, t),
                 MeshBuilder::Cylinder(0.3f, kArchHeight, 16, 0.5f),
                 LevelMaterialOf(LevelMaterial::FinishPost));
    }
    // Built before the gate, because the gate's FinishAnimator needs the returned Animator.
    Animator* arch = BuildArch(level, t);

    // Centred 3 m up and 6 m tall, the zone stands on the road and reaches 1 m to either side of
    // the line.
    GameObject* gate = level.Object(id + " gate", {start.x, start.y + 3.0f, 0.0f}, t);
    level.Trigger(gate, {2.0f, 6.0f, Track::kWidth});
    auto* line = gate->AddComponent<CanvasGameController>();
    line->finishDirection = s_.direction;
    line->isChallenge = s_.variant == FinishVariant::Challenge;
    gate->AddComponent<FinishAnimator>()->ani = arch;
    // The pull is added to this same gate, while the cinematic variant gets a zone of its own
    // ahead of the line. Challenge differs only by the flag set above.
    if (s_.variant == FinishVariant::Pull) BuildPull(level, gate);
    if (s_.variant == FinishVariant::Cinematic) BuildCinematic(level, t);
  }

 private:
  Animator* BuildArch(LevelBuild& level, Transform* parent) const {
    // Turned so that the confetti's emitter points up; the banner is turned back upright.
    GameObject* arch = level.Object(id + " arch", {start.x, start.y + kArchHeight, 0.0f}, parent);
    // The banner's +90 degrees cancels this -90, so its local y is height again, as the bounce
    // curves expect.
    arch->transform()->SetRotation(Quaternion::Euler(-90, 0, 0));
    // The bare name, without the id that other objects carry, is what the clip's curves look up.
    GameObject* banner = level.Object("Banner", arch->transform()->position(), arch->transform());
    banner->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    // The 0.6 m added is one post radius at each end, so the banner ends flush with the posts'
    // outer sides.
    level.Draw(banner, MeshBuilder::Box({1.2f, 1.4f, 2.0f * kPostZ + 0.6f}, 0.5f),
               LevelMaterialOf(LevelMaterial::Checker), false);
    auto* confetti = arch->AddComponent<ParticleSystem>();
    // The preset comes first, as the lines below override parts of it: no play on awake and no
    // bursts, which leaves the confetti to the clip's event.
    confetti->UsePreset(ParticlePreset::Confetti);
    confetti->settings().playOnAwake = false;
    confetti->settings().bursts.clear();
    confetti->settings().radius = 3.0f;
    auto* animator = arch->AddComponent<Animator>();
    animator->SetController(ArchController());
    return animator;
  }

  void BuildPull(LevelBuild& level, GameObject* gate) const {
    const Vector3 end(start.x + s_.pullTo, start.y + 1.0f, 0.0f);
    // Made a child of the gate's parent, the finish root, so it is the gate's sibling.
    GameObject* target = level.Object(id + " end", end, gate->transform()->parent());
    auto* pull = gate->AddComponent<FinishPlane>();
    pull->end = target->transform();
    pull->offset = s_.pullRate;
    // The garage the car is pulled into: it vanishes behind the front wall.
    auto metal = LevelMaterialOf(LevelMaterial::Metal);
    const float w = Track::kWidth * 0.5f + 1.0f, h = 5.0f, deep = 9.0f;
    // The side walls and roof are centred here, 1 m past the target. With `pullTo` 20 and `deep` 9
    // they run from 16.5 to 25.5 m after the line, with the back wall at 25.5, so the target lies
    // 3.5 m inside.
    const Vector3 base(end.x + 1.0f, start.y, 0.0f);
    Transform* t = target->transform();
    level.Draw(level.Object(id + " garage back", base + Vector3(deep * 0.5f, h * 0.5f, 0), t),
               MeshBuilder::Box({0.5f, h, 2 * w}, 0.25f), metal);
    level.Draw(level.Object(id + " garage roof", base + Vector3(0, h, 0), t),
               MeshBuilder::Box({deep, 0.5f, 2 * w + 0.5f}, 0.25f), metal);
    for (float z : {-w, w}) {
      level.Draw(level.Object(id + " garage side", base + Vector3(0, h * 0.5f, z), t),
                 MeshBuilder::Box({deep, h, 0.5f}, 0.25f), metal);
    }
  }

  void BuildCinematic(LevelBuild& level, Transform* parent) const {
    const float x = start.x - s_.lead;
    // The road may be higher or lower here than at the line, so the zone follows it; where the
    // track has no height, the line's own is used.
    const float y = level.track.HeightAt(x).value_or(start.y);
    GameObject* zone = level.Object(id + " slow motion", {x, y + 3.0f, 0.0f}, parent);
    level.Trigger(zone, {2.0f, 6.0f, Track::kWidth});
    auto* epic = zone->AddComponent<EpicFinish>();
    epic->finishCamera = level.finishCamera;
    epic->minSpeedThreshold = s_.minSpeed;
    epic->speedCheck = s_.speedCheck;
    // The level may have no finish camera; the zone is built all the same. The camera belongs to
    // the level, so if several cinematic finishes are built, the last one places it.
    if (level.finishCamera) {
      // Low by the line, looking back at the car coming in.
      Transform* camera = level.finishCamera->transform();
      camera->SetPosition({start.x + 7.0f, start.y + 1.3f, -8.0f});
      // Must follow SetPosition, since the direction is worked out from where the camera stands.
      camera->LookAt(Vector3(start.x - 3.0f, start.y + 1.2f, 0.0f));
    }
  }

  FinishSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakeFinishPiece(PieceParams& params) {
  FinishSettings s;
  const std::string variant =
      params.Choice("variant", "normal", {"normal", "challenge", "pull", "cinematic"});
  // Anything but the three names tested becomes Normal.
  s.variant = variant == "challenge"   ? FinishVariant::Challenge
              : variant == "pull"      ? FinishVariant::Pull
              : variant == "cinematic" ? FinishVariant::Cinematic
                                       : FinishVariant::Normal;
  s.direction = params.Integer("direction", 1, -1, 1);
  // These are read just for the variant that uses them, matching the tests in Build; a parameter
  // used in a further variant has to be added in both places.
  if (s.variant == FinishVariant::Pull) {
    s.pullTo = params.Number("pullTo", s.pullTo, 2.0f, 200.0f);
    s.pullRate = params.Number("pullRate", s.pullRate, 0.1f, 50.0f);
  }
  if (s.variant == FinishVariant::Cinematic) {
    s.minSpeed = params.Number("minSpeed", s.minSpeed, 0.0f, 200.0f);
    s.speedCheck = params.Flag("speedCheck", s.speedCheck);
    // Measured to the zone's centre: 8 puts the 2 m deep zone from 9 to 7 m before the line, and 0
    // puts it across the line itself.
    s.lead = params.Number("lead", s.lead, 0.0f, 100.0f);
  }
  return std::make_unique<FinishPiece>(s);
}

}  // namespace fw::game
