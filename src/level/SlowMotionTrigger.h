#pragma once
// A slow-motion jump: a zone before and over a jump. A car that comes in faster than 15 m/s
// gets the slow motion, with the slow-motion sting and a heartbeat, until it leaves the zone
// or drops to 15 m/s or less; a slower car switches the zone off, so that pass gets none. The
// zone gives one slow motion in its life and then switches itself off.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class AudioSource;
class Collider;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SlowMotion;

class SlowMotionTrigger : public Behaviour {
 public:
  /// Slow motion needs more than this speed (m/s) and ends at it.
  static constexpr float kMinSpeed = 15.0f;

  Ref<SlowMotion> slow;
  /// The level's sounds, taken from SoundManager when the car comes in.
  Ref<AudioSource> music;
  Ref<AudioSource> engine;
  Ref<AudioSource> enter;
  Ref<AudioSource> heart;
  /// Sounds whose pitch follows the time scale.
  std::vector<Ref<AudioSource>> sounds;
  bool isStarted = false;
  bool isSlowmotionEnd = false;
  /// Set by a SlowMoEvent: the zone no longer starts.
  bool isEventEnd = false;
  bool dontDestroy = false;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// Every sound of `sounds` to the current time scale.
  void Pich();
  /// Watches the car until the slow motion ends, then ends it and switches the zone off.
  Routine SpeedCheck();

  static void Reflect(TypeBuilder<SlowMotionTrigger>& t);

 private:
  static float CarSpeed();
};

}  // namespace fw::game
