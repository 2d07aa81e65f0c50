/*
 * Sets a flag that the linked zone reads only on entry, so a slow motion already running carries
 * on.
 */
#include "level/SlowMoEvent.h"

#include "level/SlowMotionTrigger.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void SlowMoEvent::StopEvent() {
  if (trigger) trigger->isEventEnd = true;
}

void SlowMoEvent::Reflect(TypeBuilder<SlowMoEvent>& t) {
  t.Field("trigger", &SlowMoEvent::trigger);
  t.Operation("StopEvent", &SlowMoEvent::StopEvent);
}

}  // namespace fw::game
