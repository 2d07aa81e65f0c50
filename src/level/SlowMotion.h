#pragma once
// The level's time-scale changes: the slow-motion jump and the slow motion of a destroyed car.

#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

/// Normal time: time scale 1 and the usual physics step.
void NormalTime();

class SlowMotion : public Behaviour {
 public:
  /// The car is destroyed: time almost stops while the wreck flies.
  void SlowmotionDeath();
  /// Back to normal time.
  void SlowmoOFF();

  static void Reflect(TypeBuilder<SlowMotion>& t);
};

}  // namespace fw::game
