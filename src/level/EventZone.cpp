/*
 * Invokes `onEnter` for colliders tagged "Player" only, so a part with another tag does not fire
 * it.
 */
#include "level/EventZone.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"

namespace fw::game {

void EventZone::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("Player")) onEnter.Invoke();
}

void EventZone::Reflect(TypeBuilder<EventZone>& t) {
  t.Field("onEnter", &EventZone::onEnter);
}

}  // namespace fw::game
