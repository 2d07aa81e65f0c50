/*
 * Chooses between two endings by `disable`: a routine that hides the object, or a per-frame
 * countdown that destroys it.
 */
#include "mechanisms/DestroyOverTime.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace fw::game {

void DestroyOverTime::OnStart() {
  if (disable) StartRoutine(HideNextFrame());
}

Routine DestroyOverTime::HideNextFrame() {
  co_await NextFrame{};
  gameObject()->SetActive(false);
}

void DestroyOverTime::Update() {
  timer -= Time::deltaTime();
  // With `disable` set the timer still runs but destroys nothing. A timer left at 0 destroys the
  // object on the first frame with any elapsed time.
  if (timer < 0.0f && !disable) Destroy(gameObject());
}

void DestroyOverTime::OnDisable() {
  SetEnabled(false);
}

void DestroyOverTime::Reflect(TypeBuilder<DestroyOverTime>& t) {
  t.Field("timer", &DestroyOverTime::timer);
  t.Field("disable", &DestroyOverTime::disable);
  t.Field("menuUiManager", &DestroyOverTime::menuUiManager);
}

}  // namespace fw::game
