// "trap": a failure zone the car must not reach, `length` long and `height` high, standing on
// the track. `saw` and `container` throw the car and wait longer before it blows up;
// `onCollision` makes a solid block that fails the car when it touches it; `finish` marks
// the failure without blowing the car up. `visible` draws the zone as a striped slab.
#include "level/FailedTrigger.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"

namespace fw::game {
namespace {

struct TrapSettings {
  float length, height;
  bool saw, container, onCollision, finish, visible;
};

class TrapPiece : public Piece {
 public:
  explicit TrapPiece(const TrapSettings& s) : s_(s) {}

  void Build(LevelBuild& level) const override {
    const Vector3 size(s_.length, s_.height, Track::kWidth);
    const Vector3 centre(start.x + s_.length * 0.5f, start.y + s_.height * 0.5f, 0.0f);
    GameObject* trap = level.Object(id, centre);
    if (s_.onCollision) {
      // A block the car runs into: solid, and always drawn so the player sees it coming.
      trap->AddComponent<BoxCollider>()->SetSize(size);
      level.Draw(trap, MeshBuilder::Box(size, 0.5f), LevelMaterialOf(LevelMaterial::Warning));
    } else {
      level.Trigger(trap, size);
      if (s_.visible) {
        GameObject* mark =
            level.Object(id + " mark", {centre.x, start.y + 0.03f, 0.0f}, trap->transform());
        level.Draw(mark, MeshBuilder::Box({s_.length, 0.05f, Track::kWidth - 1.2f}, 0.5f),
                   LevelMaterialOf(LevelMaterial::Warning));
      }
    }
    auto* failed = trap->AddComponent<FailedTrigger>();
    failed->saw = s_.saw;
    failed->container = s_.container;
    failed->onCollision = s_.onCollision;
    failed->finish = s_.finish;
  }

 private:
  TrapSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakeTrapPiece(PieceParams& params) {
  TrapSettings s;
  s.length = params.Number("length", 4.0f, 0.5f, 500.0f);
  s.height = params.Number("height", 3.0f, 0.2f, 100.0f);
  s.saw = params.Flag("saw", false);
  s.container = params.Flag("container", false);
  s.onCollision = params.Flag("onCollision", false);
  s.finish = params.Flag("finish", false);
  s.visible = params.Flag("visible", false);
  return std::make_unique<TrapPiece>(s);
}

}  // namespace fw::game
