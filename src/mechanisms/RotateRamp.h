#pragma once
// A button on the track: the car (or a scripted prop) running over it tilts a ramp and starts
// its mechanism by their animation controllers ("isActive"), presses the button in ("Enter"),
// and with velocityLower takes the edge off a car that comes too fast. With inverse it lowers
// the ramp again.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Animator;
class Collider;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class RotateRamp : public Behaviour {
 public:
  /// Above this speed (m/s) velocityLower keeps only kSlowedShare of the car's velocity.
  static constexpr float kFastSpeed = 20.0f;
  static constexpr float kSlowedShare = 0.3f;

  Ref<Animator> ramp;
  Ref<Animator> meh;  ///< the ramp's mechanism
  Ref<Animator> buttonAni;
  bool inverse = false;
  bool repeatable = true;  ///< kept for the scenes; not read
  bool velocityLower = false;
  bool dontVibrate = false;  ///< kept for the scenes; not read

  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<RotateRamp>& t);
};

}  // namespace fw::game
