#pragma once
// A check on the way off a ramp: records the car's speed as it passes and, in Work mode, evens
// it out to targetMagnitude when it is within 5 m/s of it, so a jump tuned for that speed
// lands where it should. It acts once: after a log in Debug mode, or after an alignment in
// Work mode (a pass too far off leaves it armed for the next).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Collider;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class RampHelper : public Behaviour {
 public:
  enum class Mode { Debug = 0, Work = 1 };

  /// How far off targetMagnitude a pass may be and still be evened out, m/s.
  static constexpr float kTolerance = 5.0f;

  Mode mode = Mode::Debug;
  float targetMagnitude = 50.0f;
  Ref<Rigidbody> playerRb;
  float exitSpeed = 0.0f;
  bool wasActivated = false;

  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<RampHelper>& t);
};

}  // namespace fw::game
