// "press": a heavy stamp across the road `at` metres on, slamming shut on a rhythm.
//
// `from` "above" (the default): a stamp `length` long hangs in a gantry `height` metres over
// the road and comes down to it; "side": a ram waits beside the road, behind it, and slams
// across it. Each stroke takes `travel` seconds; it waits `pause` seconds open and shut, and
// its first stroke starts after `delay`. A car it catches is crushed (flattened along the
// stroke) and explodes; the stamp shut is a wall, as deadly to run into.
#include <memory>

#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/MachineParts.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "mechanisms/ExplosionCarTrigger.h"
#include "mechanisms/SlideAndLift.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

struct PressSettings {
  bool side = false;
  float at = 0.0f;
  float length = 3.0f;
  float height = 5.0f;
  float travel = 0.6f;
  float pause = 1.5f;
  float delay = 0.0f;
};

constexpr float kStampHeight = 1.4f;
constexpr float kFrameZ = Track::kWidth * 0.5f + 0.7f;

class PressPiece : public Piece {
 public:
  explicit PressPiece(const PressSettings& s) : s_(s) {}

  void Build(LevelBuild& level) const override {
    const float x = start.x + s_.at;
    const float y = level.track.HeightAt(x).value_or(start.y);
    GameObject* root = level.Object(id, {x, y, 0.0f});
    if (s_.side) {
      BuildSide(level, root->transform(), x, y);
    } else {
      BuildAbove(level, root->transform(), x, y);
    }
  }

 private:
  // The stamp: a kinematic block whose touch destroys the car, moving from `open` to `shut`
  // and back for ever.
  GameObject* Stamp(LevelBuild& level, Transform* parent, Vector3 open, Vector3 shut,
                    Vector3 size) const {
    GameObject* stamp = level.Object(id + " stamp", open, parent);
    stamp->SetLayer(GameLayers::kProps);
    KinematicBody(stamp);
    stamp->AddComponent<BoxCollider>()->SetSize(size);
    level.Draw(stamp, MeshBuilder::Box(size, 0.5f), LevelMaterialOf(LevelMaterial::DarkSteel),
               false);
    // A striped face where it strikes, a painted back.
    auto* trigger = stamp->AddComponent<ExplosionCarTrigger>();
    trigger->isPress = !s_.side;
    trigger->isPress_Side = s_.side;
    auto* move = stamp->AddComponent<SlideAndLift>();
    move->destination = shut;
    move->repeat = true;
    move->pauseTime = s_.pause;
    move->startSpeed = move->middleSpeed = move->endSpeed = s_.travel;
    // It starts open, as if its last stroke had just ended, and waits `delay` more.
    move->timer = 1.0f;
    move->done = false;
    move->timePause = -s_.delay;
    return stamp;
  }

  void BuildAbove(LevelBuild& level, Transform* parent, float x, float y) const {
    const Vector3 size(s_.length, kStampHeight, Track::kWidth - 0.2f);
    const float openY = y + s_.height + kStampHeight * 0.5f;
    GameObject* stamp =
        Stamp(level, parent, {x, openY, 0.0f}, {x, y + kStampHeight * 0.5f + 0.02f, 0.0f}, size);
    Transform* st = stamp->transform();
    level.Draw(level.Object(id + " face", {x, openY - kStampHeight * 0.5f + 0.1f, 0.0f}, st),
               MeshBuilder::Box({s_.length + 0.04f, 0.2f, Track::kWidth - 0.16f}, 0.5f),
               LevelMaterialOf(LevelMaterial::Warning), false);
    // The piston rod above the stamp, sliding in the gantry's cylinder.
    level.Draw(level.Object(id + " rod", {x, openY + kStampHeight * 0.5f + 2.0f, 0.0f}, st),
               MeshBuilder::Cylinder(0.35f, 4.0f, 16), LevelMaterialOf(LevelMaterial::Metal),
               false);

    // The gantry: two lattice legs beside the road and a beam over it with the cylinder.
    const float top = y + s_.height + kStampHeight + 1.0f;
    auto paint = LevelMaterialOf(LevelMaterial::MachinePaint);
    for (float z : {-kFrameZ, kFrameZ}) {
      level.Draw(level.Object(id + " leg", {x, y, z}, parent), Lattice(top - y, 1.0f, 0.14f),
                 paint);
    }
    level.Draw(level.Object(id + " beam", {x, top + 0.5f, 0.0f}, parent),
               MeshBuilder::Box({1.4f, 1.0f, 2.0f * kFrameZ + 1.0f}, 0.5f), paint);
    level.Draw(level.Object(id + " cylinder", {x, top + 1.6f, 0.0f}, parent),
               MeshBuilder::Cylinder(0.8f, 2.2f, 20), LevelMaterialOf(LevelMaterial::Accent));
    WarningStrip(level, id + " strip", x - s_.length * 0.5f, s_.length, y, parent);
    Lamp(level, id + " lamp", {x - s_.length * 0.5f - 0.8f, y, kFrameZ}, parent, false);
  }

  void BuildSide(LevelBuild& level, Transform* parent, float x, float y) const {
    // The ram is as deep as the road, waiting just behind it.
    const float h = 2.2f;
    const Vector3 size(s_.length, h, Track::kWidth - 0.2f);
    const float openZ = Track::kWidth + 0.2f;
    GameObject* ram = Stamp(level, parent, {x, y + h * 0.5f + 0.05f, openZ},
                            {x, y + h * 0.5f + 0.05f, 0.0f}, size);
    Transform* rt = ram->transform();
    level.Draw(
        level.Object(id + " face", {x, y + h * 0.5f + 0.05f, openZ - size.z * 0.5f + 0.1f}, rt),
        MeshBuilder::Box({s_.length + 0.04f, h + 0.04f, 0.2f}, 0.5f),
        LevelMaterialOf(LevelMaterial::Warning), false);
    // Its housing behind the road, open towards it.
    auto paint = LevelMaterialOf(LevelMaterial::MachinePaint);
    const float back = openZ + size.z * 0.5f;
    level.Draw(level.Object(id + " housing", {x, y + h * 0.5f + 0.6f, back + 0.6f}, parent),
               MeshBuilder::Box({s_.length + 1.2f, h + 1.4f, 1.2f}, 0.5f), paint);
    for (float end : {-1.0f, 1.0f}) {
      level.Draw(
          level.Object(id + " cheek",
                       {x + end * (s_.length * 0.5f + 0.35f), y + h * 0.5f + 0.6f, openZ}, parent),
          MeshBuilder::Box({0.5f, h + 1.4f, size.z + 1.2f}, 0.5f), paint);
    }
    level.Draw(level.Object(id + " roof", {x, y + h + 0.95f, openZ}, parent),
               MeshBuilder::Box({s_.length + 1.2f, 0.5f, size.z + 1.2f}, 0.5f), paint);
    WarningStrip(level, id + " strip", x - s_.length * 0.5f, s_.length, y, parent);
    Lamp(level, id + " lamp", {x - s_.length * 0.5f - 1.0f, y, kFrameZ}, parent, false);
  }

  PressSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakePressPiece(PieceParams& params) {
  PressSettings s;
  s.side = params.Choice("from", "above", {"above", "side"}) == "side";
  s.at = params.Number("at", s.at, 0.0f, 60.0f);
  s.length = params.Number("length", s.length, 1.0f, 12.0f);
  s.height = params.Number("height", s.height, 2.5f, 20.0f);
  s.travel = params.Number("travel", s.travel, 0.1f, 10.0f);
  s.pause = params.Number("pause", s.pause, 0.0f, 20.0f);
  s.delay = params.Number("delay", s.delay, 0.0f, 20.0f);
  return std::make_unique<PressPiece>(s);
}

}  // namespace fw::game
