// "drift": a drift zone `length` metres along the road from its x. A car running faster than
// 15 m/s under throttle inside it slides: its body yaws to `angle` degrees and the front tyres
// turn with it, the tyres smoke, and it tilts less while near level. Let go of the throttle,
// slow down or leave the zone and it straightens. With `finish` the zone is the slide over the
// finish line: it takes only a car at 30 m/s or more, and holds the tyres turned after.
// Striped kerb markers at both ends show where the zone is.
#include <memory>

#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "vehicle/DriftTrigger.h"

namespace fw::game {
namespace {

struct DriftSettings {
  float length = 30.0f;
  float angle = 30.0f;
  bool finish = false;
};

constexpr float kBelow = 2.0f;  // the zone reaches under the track, as the others do
constexpr float kHeight = 6.0f;
constexpr Vector3 kMarker{0.6f, 0.04f, Track::kWidth};

class DriftPiece : public Piece {
 public:
  explicit DriftPiece(const DriftSettings& s) : s_(s) {}

  void Build(LevelBuild& level) const override {
    const float tall = kHeight + kBelow;
    GameObject* zone =
        level.Object(id, {start.x + s_.length * 0.5f, start.y - kBelow + tall * 0.5f, 0.0f});
    level.Trigger(zone, {s_.length, tall, Track::kWidth});
    auto* trigger = zone->AddComponent<DriftTrigger>();
    trigger->angle = s_.angle;
    trigger->finish = s_.finish;
    for (const float along : {0.0f, s_.length}) {
      const float x = start.x + along;
      const float y = level.track.HeightAt(x).value_or(start.y);
      GameObject* marker = level.Object(id + " marker", {x, y + kMarker.y * 0.5f, 0.0f});
      level.Draw(marker, MeshBuilder::Box(kMarker), LevelMaterialOf(LevelMaterial::Warning));
    }
  }

 private:
  DriftSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakeDriftPiece(PieceParams& params) {
  DriftSettings s;
  s.length = params.Number("length", s.length, 2.0f, 500.0f);
  s.angle = params.Number("angle", s.angle, -90.0f, 90.0f);
  s.finish = params.Flag("finish", s.finish);
  return std::make_unique<DriftPiece>(s);
}

}  // namespace fw::game
