// "kicker": a short steel lip curved like a quarter-pipe from flat to `angle` degrees, for
// jumps. Its height follows from its length and angle.
#include <cmath>

#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "levelgen/SurfacePiece.h"
#include "platform/math/Mathf.h"

namespace fw::game {
namespace {

class KickerPiece : public SurfacePiece {
 public:
  KickerPiece(float length, float angleDegrees, SurfaceLook look)
      : SurfacePiece(length, 16, look), radius_(length / std::sin(angleDegrees * Mathf::Deg2Rad)) {}

  // A circular arc tangent to the ground at the start.
  float Height(float t) const override {
    const float x = length_ * t;
    return radius_ - std::sqrt(std::max(0.0f, radius_ * radius_ - x * x));
  }

 private:
  float radius_;
};

}  // namespace

std::unique_ptr<Piece> MakeKickerPiece(PieceParams& params) {
  const float length = params.Number("length", 5.0f, 1.0f, 40.0f);
  const float angle = params.Number("angle", 25.0f, 5.0f, 60.0f);
  const SurfaceLook look = SurfaceOption(params, SurfaceLook::Metal);
  return std::make_unique<KickerPiece>(length, angle, look);
}

}  // namespace fw::game
