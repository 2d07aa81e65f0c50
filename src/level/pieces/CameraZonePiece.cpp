// "camera": a camera zone, `length` long and `height` high; while the car drives through it
// the chase camera takes the zone's settings (see the CameraPoint parameters in docs).
#include "level/pieces/LevelBuild.h"
#include "level/pieces/PieceParams.h"
#include "level/pieces/PieceTypes.h"
#include "platform/core/GameObject.h"

namespace fw::game {
namespace {

class CameraZonePiece : public Piece {
 public:
  CameraZonePiece(float length, float height) : length_(length), height_(height) {}

  void Build(LevelBuild& level) const override {
    GameObject* zone = level.Object(id, {start.x + length_ * 0.5f, start.y + height_ * 0.5f, 0.0f});
    level.Trigger(zone, {length_, height_, Track::kWidth});
  }

 private:
  float length_, height_;
};

}  // namespace

std::unique_ptr<Piece> MakeCameraZonePiece(PieceParams& params) {
  const float length = params.Number("length", 20.0f, 1.0f, 1000.0f);
  const float height = params.Number("height", 12.0f, 1.0f, 100.0f);
  return std::make_unique<CameraZonePiece>(length, height);
}

}  // namespace fw::game
