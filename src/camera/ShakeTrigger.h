#pragma once
// A zone that shakes the level camera once when the car drives in. The first thing to enter
// spends it, car or not: a prop that tumbles in first leaves the car no shake.

#include "platform/core/Component.h"

namespace fw {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class ShakeTrigger : public Behaviour {
 public:
  /// Already fired (or spent by something else entering).
  bool finish = false;

  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<ShakeTrigger>& t);
};

}  // namespace fw::game
