// "start": where the car spawns (on the track, or `lift` above it), with a painted start line.
// Cars lift themselves by their own ride height, so a spawn pose marks the road surface.
#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "platform/render/MeshBuilder.h"

namespace fw::game {
namespace {

class StartPiece : public Piece {
 public:
  explicit StartPiece(float lift) : lift_(lift) {}

  void Build(LevelBuild& level) const override {
    level.startPoint = Vector3(start.x, start.y + lift_, 0.0f);
    GameObject* line = level.Object(id, {start.x, start.y + 0.012f, 0.0f});
    level.Draw(line, MeshBuilder::Box({0.5f, 0.02f, Track::kWidth - 1.2f}),
               LevelMaterialOf(LevelMaterial::StartLine));
  }

 private:
  float lift_;
};

}  // namespace

std::unique_ptr<Piece> MakeStartPiece(PieceParams& params) {
  return std::make_unique<StartPiece>(params.Number("lift", 0.0f, 0.0f, 10.0f));
}

}  // namespace fw::game
