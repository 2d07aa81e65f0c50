#pragma once
// The wheels of a car passing on the menu's coast road: they spin at a steady rate while the
// car is near enough to be seen from the player's car (or the stand, in the menu), and the
// component switches itself off when the car is far off or its wheels are gone; the road
// switches it on again as the car comes back in. The left wheels stand turned half round
// (their outer face outwards), so they spin the other way about their own axle to roll the
// same way as the right ones.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class TrafficWheels : public Behaviour {
 public:
  /// Degrees a second.
  static constexpr float kSpin = 1500.0f;
  /// Beyond this many metres from the player's car the wheels stop.
  static constexpr float kFarOff = 150.0f;

  std::vector<Ref<Transform>> leftWheels;
  std::vector<Ref<Transform>> rightWheels;
  /// What the distance is measured to when there is no level car (the menu's stand).
  Ref<Transform> player;
  float distance = 0.0f;

  void Update() override;

  static void Reflect(TypeBuilder<TrafficWheels>& t);
};

}  // namespace fw::game
