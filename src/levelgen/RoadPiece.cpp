// "road": a straight stretch of asphalt, flat or sloping evenly by `rise`.
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "levelgen/SurfacePiece.h"

namespace fw::game {
namespace {

class RoadPiece : public SurfacePiece {
 public:
  RoadPiece(float length, float rise, SurfaceLook look)
      : SurfacePiece(length, 1, look), rise_(rise) {}
  float Height(float t) const override { return rise_ * t; }

 private:
  float rise_;
};

}  // namespace

std::unique_ptr<Piece> MakeRoadPiece(PieceParams& params) {
  const float length = params.Number("length", 40.0f, 1.0f, 5000.0f);
  const float rise = params.Number("rise", 0.0f, -100.0f, 100.0f);
  const SurfaceLook look = SurfaceOption(params, SurfaceLook::Asphalt);
  return std::make_unique<RoadPiece>(length, rise, look);
}

}  // namespace fw::game
