// "carrier": a flying platform that ferries the car over a break `length` metres long to the
// road on the far side (`rise` metres higher or lower). It waits `pauseTime` seconds at each
// end and crosses in `travel` seconds, back and forth for ever. A car that drives onto it
// rides as its passenger, and the camera rides along until the car drives off. A car that
// misses it falls into the pit.
#include <cmath>
#include <memory>

#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "mechanisms/Parent.h"
#include "mechanisms/SimpleRotate.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshBuilder.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

struct CarrierSettings {
  float length = 30.0f;
  float rise = 0.0f;
  float pauseTime = 2.0f;
  float travel = 6.0f;
};

// Also sets the shortest break allowed, in MakeCarrierPiece.
constexpr float kPlatform = 10.0f;  // the deck's length
constexpr float kDeck = 0.5f;
// The gap left between the deck and the road's edge at either end of the crossing.
constexpr float kClearance = 0.15f;

class CarrierPiece : public Piece {
 public:
  explicit CarrierPiece(const CarrierSettings& s) : s_(s) {}

  bool isTrack() const override { return true; }
  // Leaves a gap in the track and returns the far road's edge, rise included, so the platform has
  // to bridge exactly this offset.
  Vector2 Lay(Vector2 from, Track& track) override {
    track.Break();
    return from + Vector2(s_.length, s_.rise);
  }

  void Build(LevelBuild& level) const override {
    GameObject* root = level.Object(id, {start.x, start.y, 0.0f});
    Transform* t = root->transform();
    // The near stop, in world coordinates. Half the deck's thickness is taken off so that its top
    // is level with the road. Controller() repeats this place relative to the root, so the two
    // must change together.
    const Vector3 home(start.x + kClearance + kPlatform * 0.5f, start.y - kDeck * 0.5f, 0.0f);
    // The name is fixed, without the piece's id, because the curves in Controller() find this
    // object by it.
    GameObject* platform = level.Object("Platform", home, t);
    platform->SetLayer(GameLayers::kTrack);
    Rigidbody* body = KinematicBody(platform);
    // Smooths the drawn motion between physics steps.
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    platform->AddComponent<BoxCollider>()->SetSize({kPlatform, kDeck, Track::kWidth});
    BuildLooks(level, platform->transform(), home);

    // The deck's passenger zone: the car (and the camera) ride while the car is in it.
    GameObject* deck =
        level.Object(id + " deck", home + Vector3(0, 1.6f, 0), platform->transform());
    // The zone's centre is 1.6 above the platform's, so it reaches from 0.2 to 3.0 above it. The
    // deck's top is at 0.25, so the zone dips slightly into the deck. It stops half a metre short
    // of each end.
    level.Trigger(deck, {kPlatform - 1.0f, 2.8f, Track::kWidth});
    deck->AddComponent<Parent>()->rb = body;

    // The animator sits on the root, which stays put, and moves its child; the local positions in
    // the clip are therefore measured from the near road's edge.
    auto* ferry = root->AddComponent<Animator>();
    ferry->SetController(Controller());
    PitZone(level, id + " pit", start.x, start.x + s_.length);
    WarningStrip(level, id + " edge", start.x - 1.2f, 1.2f, start.y, t);
    WarningStrip(level, id + " far edge", start.x + s_.length, 1.2f, start.y + s_.rise, t);
  }

 private:
  // A steel deck with striped ends and railings, a hull under it, and four propellers
  // spinning under its corners.
  void BuildLooks(LevelBuild& level, Transform* platform, Vector3 at) const {
    auto paint = LevelMaterialOf(LevelMaterial::Accent);
    auto steel = LevelMaterialOf(LevelMaterial::DarkSteel);
    level.Draw(level.Object(id + " plate", at, platform),
               MeshBuilder::Box({kPlatform, kDeck, Track::kWidth}, 0.5f),
               LevelMaterialOf(LevelMaterial::Metal), false);
    // Each stripe is 0.8 long and centred 0.4 in from the end, so its outer edge is flush with the
    // deck's. Raised by half its thickness, it lies on the surface instead of inside it.
    for (float end : {-1.0f, 1.0f}) {
      level.Draw(
          level.Object(id + " stripe",
                       at + Vector3(end * (kPlatform * 0.5f - 0.4f), kDeck * 0.5f + 0.01f, 0),
                       platform),
          MeshBuilder::Box({0.8f, 0.02f, Track::kWidth - 0.4f}, 0.5f),
          LevelMaterialOf(LevelMaterial::Warning), false);
    }
    level.Draw(level.Object(id + " hull", at + Vector3(0, -kDeck * 0.5f - 0.45f, 0), platform),
               MeshBuilder::RoundedBox({kPlatform - 1.0f, 0.9f, Track::kWidth - 1.0f}, 0.3f), paint,
               false);
    for (float z : {-Track::kWidth * 0.5f + 0.1f, Track::kWidth * 0.5f - 0.1f}) {
      level.Draw(level.Object(id + " railing", at + Vector3(0, kDeck * 0.5f, z), platform),
                 Railing(kPlatform - 2.4f, 0.9f), LevelMaterialOf(LevelMaterial::MachinePaint),
                 false);
    }
    for (float x : {-1.0f, 1.0f}) {
      for (float z : {-1.0f, 1.0f}) {
        const Vector3 corner = at + Vector3(x * (kPlatform * 0.5f - 0.9f), -kDeck * 0.5f - 0.3f,
                                            z * (Track::kWidth * 0.5f - 0.4f));
        level.Draw(level.Object(id + " nacelle", corner + Vector3(0, -0.35f, 0), platform),
                   MeshBuilder::Cylinder(1.25f, 0.5f, 24), steel, false);
        GameObject* rotor =
            level.Object(id + " propeller", corner + Vector3(0, -0.8f, 0), platform);
        level.Draw(
            rotor,
            Merged({MeshBuilder::Box({2.2f, 0.06f, 0.3f}), MeshBuilder::Box({0.3f, 0.06f, 2.2f}),
                    MeshBuilder::Cylinder(0.18f, 0.3f, 10)}),
            steel, false);
        auto* spin = rotor->AddComponent<SimpleRotate>();
        // The product of the signs makes diagonal propellers turn the same way and neighbouring
        // ones opposite ways.
        spin->rotPower = 720.0f * x * z;
        spin->rotDirection = {0, 1, 0};
      }
    }
    Lamp(level, id + " lamp",
         at + Vector3(kPlatform * 0.5f - 0.6f, kDeck * 0.5f, Track::kWidth * 0.5f - 0.3f), platform,
         true);
  }

  // Wait, cross, wait, come back, for ever.
  std::shared_ptr<const AnimatorController> Controller() const {
    const float p = s_.pauseTime, d = s_.travel;
    // The distance the platform's centre travels. For a 30 m break it is 30 - 10 - 0.3 = 19.7,
    // taking the centre from 5.15 to 24.85 and the deck's leading end to 29.85, one clearance
    // short of the far road.
    const float along = s_.length - kPlatform - 2.0f * kClearance;
    auto clip = std::make_shared<AnimationClip>("Ferry");
    const float home = kClearance + kPlatform * 0.5f;
    // With the defaults (pause 2, travel 6) the keys fall at 0, 2, 8, 10 and 16 s: wait, cross,
    // wait, return. Equal values on neighbouring keys hold the platform still.
    clip->AddCurve("Platform", "Transform", "localPosition.x",
                   Curve({{0, home},
                          {p, home},
                          {p + d, home + along},
                          {2 * p + d, home + along},
                          {2 * (p + d), home}}));
    // Matches the height of home in Build, relative to the root.
    const float y = -kDeck * 0.5f;
    // Uses the same key times as the x curve, so the climb happens during the crossing and the
    // deck is level with the road at each stop.
    clip->AddCurve(
        "Platform", "Transform", "localPosition.y",
        Curve({{0, y}, {p, y}, {p + d, y + s_.rise}, {2 * p + d, y + s_.rise}, {2 * (p + d), y}}));
    // The clip ends on its last key, whose values equal the first key's, so the loop restarts
    // without a jump.
    clip->SetLength(2 * (p + d));
    clip->SetLoop(true);
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Carrier";
    AnimatorState ferry;
    ferry.name = "Ferry";
    ferry.clip = clip;
    controller->states = {ferry};
    return controller;
  }

  CarrierSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakeCarrierPiece(PieceParams& params) {
  CarrierSettings s;
  // The minimum of 12 leaves at least 12 - 10 - 0.3 = 1.7 m to cross; a break shorter than the
  // deck would make the distance in Controller() negative.
  s.length = params.Number("length", s.length, kPlatform + 2.0f, 200.0f);
  s.rise = params.Number("rise", s.rise, -30.0f, 30.0f);
  s.pauseTime = params.Number("pauseTime", s.pauseTime, 0.0f, 30.0f);
  // Kept above zero so that the departure and arrival keys never share a time, which would turn
  // the crossing into a jump.
  s.travel = params.Number("travel", s.travel, 1.0f, 60.0f);
  return std::make_unique<CarrierPiece>(s);
}

}  // namespace fw::game
