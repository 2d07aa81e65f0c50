#pragma once
// A lane of road cars: the cars (SimpleMove road cars or plain movers) drive themselves; the
// lane keeps them on their stretch of road. A car that has gone past `end` comes round to the
// same place after `start` (out of the tunnel at the lane's far end, back out of the one at
// its start), so the traffic flows for as long as the level runs; with `stopAtEnd` it stops
// there instead and stands (a police car that drives up and waits). A car never comes round
// onto the player's car: while the player is within `clearance` metres of the start, the car
// waits at the end, out of sight. A crashed car is left to its wreck.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fw {
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SimpleMove;

class TrafficLane : public Behaviour {
 public:
  std::vector<Ref<SimpleMove>> cars;
  Vector3 start;  ///< where the lane begins (world)
  Vector3 end;    ///< where it ends; the cars drive from start towards end
  bool stopAtEnd = false;
  float clearance = 0.0f;

  void Update() override;

  static void Reflect(TypeBuilder<TrafficLane>& t);

 private:
  bool PlayerNearStart() const;
};

}  // namespace fw::game
