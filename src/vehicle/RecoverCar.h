#pragma once
// The recovery push: a one-shot that hops the car and spins it about its own right axis for
// one second, then switches itself off with its timer set again. It waits, switched off, until
// something switches it on; which way it spins is picked at random each time. With the level's
// isMagnet set the push pulls the car down instead of up.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class RecoverCar : public Behaviour {
 public:
  /// The spin directions to pick from.
  std::vector<int> dir = {-1, 1};
  /// The one picked for this push.
  int direction = 1;
  /// Upward velocity added every physics step, m/s.
  float upPower = 0.3f;
  /// Spin gain about the car's right axis.
  float rotPower = 15.0f;
  /// Seconds of push left.
  float timer = kDuration;

  static constexpr float kDuration = 1.0f;

  void OnEnable() override;
  void PhysicsUpdate() override;

  static void Reflect(TypeBuilder<RecoverCar>& t);

 private:
  Ref<Rigidbody> body_;
};

}  // namespace fw::game
