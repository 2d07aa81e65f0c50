#pragma once
// Level 2's guard on its slow-motion jump: called by a level event, it takes the slow-motion
// zone out of the level, but only in normal time, so a slow motion that is running (or a
// paused game) is never cut off halfway.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class lvl2SlowMoFix : public Behaviour {
 public:
  /// The slow-motion zone's object; may be unset.
  Ref<GameObject> slowMoTrigger;

  void DisableSlowmo();

  static void Reflect(TypeBuilder<lvl2SlowMoFix>& t);
};

}  // namespace fw::game
