// "ramp": a painted slope that rises by `height` over its length. The "launch" profile starts
// flat and steepens to its lip, throwing the car into the air; "smooth" eases in and out, to
// climb onto a higher deck; "straight" is one even slope.
#include <cmath>

#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "levelgen/SurfacePiece.h"
#include "platform/math/Mathf.h"

namespace fw::game {
namespace {

enum class RampProfile { Launch, Smooth, Straight };

class RampPiece : public SurfacePiece {
 public:
  RampPiece(float length, float height, RampProfile profile, SurfaceLook look)
      : SurfacePiece(length, profile == RampProfile::Straight ? 1 : 24, look),
        height_(height),
        profile_(profile) {}

  float Height(float t) const override {
    switch (profile_) {
      case RampProfile::Launch:
        return height_ * t * t;
      case RampProfile::Smooth:
        return height_ * t * t * (3.0f - 2.0f * t);
      case RampProfile::Straight:
        return height_ * t;
    }
    return 0.0f;
  }

 private:
  float height_;
  RampProfile profile_;
};

}  // namespace

std::unique_ptr<Piece> MakeRampPiece(PieceParams& params) {
  const float length = params.Number("length", 16.0f, 2.0f, 200.0f);
  const float height = params.Number("height", 2.5f, -50.0f, 50.0f);
  const std::string profile = params.Choice("profile", "launch", {"launch", "smooth", "straight"});
  // A ramp steeper than 60 degrees anywhere is a wall the car cannot climb.
  // The steepest slope of each profile, as a multiple of the mean slope height / length.
  const float factor = profile == "smooth" ? 1.5f : profile == "launch" ? 2.0f : 1.0f;
  const float steepest = std::abs(height) / length * factor;
  if (params.ok() && steepest > std::tan(60.0f * Mathf::Deg2Rad)) {
    params.Fail("parameter \"height\": too steep for its length (more than 60 degrees)");
  }
  const RampProfile p = profile == "smooth"     ? RampProfile::Smooth
                        : profile == "straight" ? RampProfile::Straight
                                                : RampProfile::Launch;
  const SurfaceLook look = SurfaceOption(params, SurfaceLook::Ramp);
  return std::make_unique<RampPiece>(length, height, p, look);
}

}  // namespace fw::game
