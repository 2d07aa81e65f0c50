// "bumps": a stretch of `count` smooth humps of `height`, to shake the car about.
#include <cmath>

#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "levelgen/SurfacePiece.h"
#include "platform/math/Mathf.h"

namespace fw::game {
namespace {

class BumpsPiece : public SurfacePiece {
 public:
  // The base gets ten times the count, 40 for the default four humps, so that figure per hump
  // stays the same.
  BumpsPiece(float length, int count, float height, SurfaceLook look)
      : SurfacePiece(length, count * 10, look), count_(count), height_(height) {}

  // The cosine term runs from 0 to 2, so heights stay between 0 and height_. A whole count brings
  // both ends to 0. With four humps of 0.5, t = 0.125 gives cos(pi) = -1, the first crest at 0.5.
  float Height(float t) const override {
    return height_ * 0.5f * (1.0f - std::cos(2.0f * Mathf::PI * static_cast<float>(count_) * t));
  }

 private:
  int count_;
  float height_;
};

}  // namespace

std::unique_ptr<Piece> MakeBumpsPiece(PieceParams& params) {
  const float length = params.Number("length", 30.0f, 2.0f, 500.0f);
  const int count = params.Integer("count", 4, 1, 100);
  const float height = params.Number("height", 0.5f, 0.05f, 5.0f);
  const SurfaceLook look = SurfaceOption(params, SurfaceLook::Asphalt);
  return std::make_unique<BumpsPiece>(length, count, height, look);
}

}  // namespace fw::game
