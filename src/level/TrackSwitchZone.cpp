/*
 * Shows one list of objects and hides another each time a collider tagged Player enters the zone.
 */
#include "level/TrackSwitchZone.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "world/Visibility.h"

namespace fw::game {

void TrackSwitchZone::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  for (const Ref<GameObject>& part : turnOn)
    SetShown(part, true);
  // Runs after the turnOn loop, so an object in both lists ends up hidden.
  for (const Ref<GameObject>& part : turnOff)
    SetShown(part, false);
}

void TrackSwitchZone::Reflect(TypeBuilder<TrackSwitchZone>& t) {
  t.Field("turnOn", &TrackSwitchZone::turnOn);
  t.Field("turnOff", &TrackSwitchZone::turnOff);
}

}  // namespace fw::game
