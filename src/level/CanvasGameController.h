#pragma once
// The finish line. When the car body crosses it the level is finished: world sounds fall
// silent, the chase camera stops, crashes no longer blow the car up, and the win panel shows
// after 1 s (a slow arrival), or after 3 s (a fast arrival, which the car drives on through
// with the finish's own throttle, or any arrival at a challenge finish).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class Collider;
class GameObject;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CanvasGameController : public Behaviour {
 public:
  /// Arrivals at this speed or faster count as fast (m/s).
  static constexpr float kFastArrival = 30.0f;

  Ref<GameObject> controls;
  Ref<GameObject> win;
  Ref<Rigidbody> player;
  /// The car's roof contact (its PlayerExplosionRaycast), when the car has one.
  Ref<Behaviour> playerExplosion;
  /// The drive input the car keeps after a fast arrival (1 = full throttle).
  int finishDirection = 1;
  /// Never hands the car to the drive-through and always waits the long delay.
  bool isChallenge = false;
  int sceneIndex = 0;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  /// Shows the win panel after 1 s.
  Routine Finish();
  /// Shows the win panel after 3 s unless it is shown by then.
  Routine Recover_Finish();

  static void Reflect(TypeBuilder<CanvasGameController>& t);
};

}  // namespace fw::game
