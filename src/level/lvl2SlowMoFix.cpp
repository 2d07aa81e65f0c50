/*
 * Deactivates the slow-motion object on request, provided the time scale is exactly 1; at other
 * scales the call does nothing and is not retried.
 */
#include "level/lvl2SlowMoFix.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace fw::game {

void lvl2SlowMoFix::DisableSlowmo() {
  if (Time::timeScale() == 1.0f && slowMoTrigger) slowMoTrigger->SetActive(false);
}

void lvl2SlowMoFix::Reflect(TypeBuilder<lvl2SlowMoFix>& t) {
  t.Field("slowMoTrigger", &lvl2SlowMoFix::slowMoTrigger);
  t.Operation("DisableSlowmo", &lvl2SlowMoFix::DisableSlowmo);
}

}  // namespace fw::game
