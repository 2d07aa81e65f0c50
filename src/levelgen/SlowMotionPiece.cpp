// "slowmo": a slow-motion jump zone, `length` long from its x and `height` high above the
// track there (reaching 2 m below it, so a car that drops into a gap or a pool leaves through
// the floor and its slow motion ends). Put it a little before the lip: a car that comes in
// faster than 15 m/s flies the jump at a quarter speed. Level events that go with it, each
// at a distance from the zone's start and each a zone of its own: `fixAt`, level 2's guard
// (lvl2SlowMoFix), which takes the slow-motion zone away in normal time; `stopAt`, a
// SlowMoEvent, after which the zone no longer starts.
#include <optional>

#include "level/EventZone.h"
#include "level/SlowMoEvent.h"
#include "level/SlowMotionTrigger.h"
#include "level/lvl2SlowMoFix.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/PieceParams.h"
#include "levelgen/PieceTypes.h"
#include "platform/core/GameObject.h"

namespace fw::game {
namespace {

constexpr float kBelow = 2.0f;  // how far the zones reach under the track
constexpr float kEventLength = 4.0f;

struct SlowMotionSettings {
  float length = 40.0f;
  float height = 16.0f;
  std::optional<float> fixAt;
  std::optional<float> stopAt;
};

class SlowMotionPiece : public Piece {
 public:
  explicit SlowMotionPiece(const SlowMotionSettings& s) : s_(s) {}

  void Build(LevelBuild& level) const override {
    GameObject* zone = Zone(level, id, start.x, s_.length, start.y);
    auto* trigger = zone->AddComponent<SlowMotionTrigger>();
    if (s_.fixAt) {
      GameObject* guard = EventAt(level, id + " fix", *s_.fixAt);
      auto* fix = guard->AddComponent<lvl2SlowMoFix>();
      fix->slowMoTrigger = zone;
      guard->GetComponent<EventZone>()->onEnter.calls.push_back({fix, "DisableSlowmo"});
    }
    if (s_.stopAt) {
      GameObject* stop = EventAt(level, id + " stop", *s_.stopAt);
      auto* event = stop->AddComponent<SlowMoEvent>();
      event->trigger = trigger;
      stop->GetComponent<EventZone>()->onEnter.calls.push_back({event, "StopEvent"});
    }
  }

 private:
  // A zone from x, `length` long, from under the track at height y to `height` above it.
  GameObject* Zone(LevelBuild& level, std::string name, float x, float length, float y) const {
    const float tall = s_.height + kBelow;
    GameObject* zone =
        level.Object(std::move(name), {x + length * 0.5f, y - kBelow + tall * 0.5f, 0.0f});
    level.Trigger(zone, {length, tall, Track::kWidth});
    return zone;
  }

  GameObject* EventAt(LevelBuild& level, std::string name, float along) const {
    const float x = start.x + along;
    GameObject* zone = Zone(level, std::move(name), x, kEventLength,
                            level.track.HeightAt(x + kEventLength * 0.5f).value_or(start.y));
    zone->AddComponent<EventZone>();
    return zone;
  }

  SlowMotionSettings s_;
};

}  // namespace

std::unique_ptr<Piece> MakeSlowMotionPiece(PieceParams& params) {
  SlowMotionSettings s;
  s.length = params.Number("length", s.length, 2.0f, 500.0f);
  s.height = params.Number("height", s.height, 1.0f, 100.0f);
  if (params.Has("fixAt")) s.fixAt = params.Number("fixAt", 0.0f, -500.0f, 1000.0f);
  if (params.Has("stopAt")) s.stopAt = params.Number("stopAt", 0.0f, -500.0f, 1000.0f);
  return std::make_unique<SlowMotionPiece>(s);
}

}  // namespace fw::game
