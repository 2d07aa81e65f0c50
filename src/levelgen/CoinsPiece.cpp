// "coins": a row of gold coins along the racing line, `count` of them `spacing` metres apart
// from the piece's x, `height` above the track; with `arc` they rise into an arc that high
// at its middle (over a jump, where the car flies). Each pays `value` gold. Over a gap the
// coins keep to the line between the track at the two ends of the row. With `level` the row
// is laid from the piece's own height (its "y") instead of the track: a level line in the air.
//
// "star": the level's star, `height` above the track at its x (or above its "y" with
// `level`): put it on a risky or hidden line (high over a jump, past a hazard). A level has
// at most one.
#include <cmath>
#include <optional>

#include "level/Coins.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace fw::game {
namespace {

// How far to look along the track for ground when a coin hangs over a gap.
constexpr float kSearch = 60.0f;
constexpr float kSearchStep = 0.25f;

// The track's height at x, or where it is missing (a gap, a pool's edge) the height between
// the nearest track before and after.
float LineHeight(const Track& track, float x, float fallback) {
  if (std::optional<float> y = track.HeightAt(x)) return *y;
  std::optional<float> before, after;
  float xb = x, xa = x;
  for (float d = kSearchStep; d <= kSearch && !(before && after); d += kSearchStep) {
    if (!before) {
      before = track.HeightAt(x - d);
      xb = x - d;
    }
    if (!after) {
      after = track.HeightAt(x + d);
      xa = x + d;
    }
  }
  if (before && after) return *before + (*after - *before) * (x - xb) / (xa - xb);
  return before.value_or(after.value_or(fallback));
}

GameObject* Place(LevelBuild& level, Transform* holder, const char* path, Vector3 at) {
  RegisterCoinTemplates();
  GameObject* made = Instantiate(Resources::Load(path), at, Quaternion::identity());
  if (made) made->transform()->SetParent(holder, true);
  return made;
}

class CoinsPiece : public Piece {
 public:
  CoinsPiece(int count, float spacing, float height, float arc, int value, bool level)
      : count_(count),
        spacing_(spacing),
        height_(height),
        arc_(arc),
        value_(value),
        level_(level) {}

  void Build(LevelBuild& level) const override {
    GameObject* holder = level.Object(id, {start.x, start.y, 0.0f});
    const float length = spacing_ * static_cast<float>(count_ - 1);
    const float from = level_ ? start.y : LineHeight(level.track, start.x, start.y);
    const float to = level_ ? start.y : LineHeight(level.track, start.x + length, start.y);
    for (int i = 0; i < count_; ++i) {
      const float along = spacing_ * static_cast<float>(i);
      const float x = start.x + along;
      const float t = length > 0.0f ? along / length : 0.0f;
      // A row follows the track; an arc rises from the line between its ends.
      const float base =
          arc_ == 0.0f && !level_ ? LineHeight(level.track, x, start.y) : from + (to - from) * t;
      const float y = base + height_ + arc_ * 4.0f * t * (1.0f - t);
      if (GameObject* coin = Place(level, holder->transform(), Coins::kCoinTemplate, {x, y, 0})) {
        coin->GetComponent<Coins>()->revard = value_;
      }
    }
  }

 private:
  int count_;
  float spacing_, height_, arc_;
  int value_;
  bool level_;
};

class StarPiece : public Piece {
 public:
  StarPiece(float height, bool level) : height_(height), level_(level) {}

  void Build(LevelBuild& level) const override {
    GameObject* holder = level.Object(id, {start.x, start.y, 0.0f});
    const float y = (level_ ? start.y : LineHeight(level.track, start.x, start.y)) + height_;
    Place(level, holder->transform(), Coins::kStarTemplate, {start.x, y, 0});
  }

 private:
  float height_;
  bool level_;
};

}  // namespace

std::unique_ptr<Piece> MakeCoinsPiece(PieceParams& params) {
  const int count = params.Integer("count", 5, 1, 60);
  const float spacing = params.Number("spacing", 2.5f, 0.5f, 20.0f);
  const float height = params.Number("height", 1.2f, 0.0f, 30.0f);
  const float arc = params.Number("arc", 0.0f, -20.0f, 30.0f);
  const int value = params.Integer("value", 1, 1, 100);
  const bool level = params.Flag("level", false);
  return std::make_unique<CoinsPiece>(count, spacing, height, arc, value, level);
}

std::unique_ptr<Piece> MakeStarPiece(PieceParams& params) {
  const float height = params.Number("height", 1.5f, 0.0f, 30.0f);
  return std::make_unique<StarPiece>(height, params.Flag("level", false));
}

}  // namespace fw::game
