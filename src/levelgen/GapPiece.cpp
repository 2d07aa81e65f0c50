// "gap": a break in the track, `length` long; the track goes on `drop` higher or lower on the
// far side. With `trap` (the default) a car that falls in is lost once it hits the ground.
#include "level/FailedTrigger.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "platform/core/GameObject.h"

namespace fw::game {
namespace {

class GapPiece : public Piece {
 public:
  GapPiece(float length, float drop, bool trap) : length_(length), drop_(drop), trap_(trap) {}

  bool isTrack() const override { return true; }
  Vector2 Lay(Vector2 from, Track& track) override {
    track.Break();
    return from + Vector2(length_, drop_);
  }
  void Build(LevelBuild& level) const override {
    if (!trap_) return;
    // The zone lies on the ground below the gap; the car's landing there starts the countdown.
    const float ground = level.settings.ground;
    GameObject* zone = level.Object(id, {start.x + length_ * 0.5f, ground + 2.0f, 0.0f});
    level.Trigger(zone, {length_ + 6.0f, 4.0f, Track::kWidth + 8.0f});
    zone->AddComponent<FailedTrigger>();
  }

 private:
  float length_, drop_;
  bool trap_;
};

}  // namespace

std::unique_ptr<Piece> MakeGapPiece(PieceParams& params) {
  const float length = params.Number("length", 8.0f, 0.5f, 200.0f);
  const float drop = params.Number("drop", 0.0f, -100.0f, 100.0f);
  const bool trap = params.Flag("trap", true);
  return std::make_unique<GapPiece>(length, drop, trap);
}

}  // namespace fw::game
