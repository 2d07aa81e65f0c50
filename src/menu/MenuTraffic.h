#pragma once
// The passing traffic on the menu's coast road: every child car drives along world x at its
// own speed (its lane's direction by the sign) and comes back in at the other end of the
// road, so the road is never empty and never jammed. Each car's TrafficWheels spins its wheels;
// the road switches them on again as the car comes back in.

#include <vector>

#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class MenuTraffic : public Behaviour {
 public:
  /// The road's ends along x; a car leaving one end comes in at the other.
  float minX = -120.0f;
  float maxX = 120.0f;
  /// Speed of each child car in metres a second, in child order (negative: towards -x).
  std::vector<float> speeds;

  void Update() override;

  static void Reflect(TypeBuilder<MenuTraffic>& t);
};

}  // namespace fw::game
