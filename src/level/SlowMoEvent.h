#pragma once
// Ends a slow-motion zone's part in the level: once StopEvent has been called (by a level
// event), the zone no longer starts a slow motion.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class SlowMotionTrigger;

class SlowMoEvent : public Behaviour {
 public:
  /// May be unset.
  Ref<SlowMotionTrigger> trigger;

  void StopEvent();

  static void Reflect(TypeBuilder<SlowMoEvent>& t);
};

}  // namespace fw::game
