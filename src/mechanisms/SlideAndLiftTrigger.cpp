/*
 * Enables a SlideAndLift when a collider tagged Player enters, then deactivates its own object so
 * the ride is started once.
 */
#include "mechanisms/SlideAndLiftTrigger.h"

#include "mechanisms/SlideAndLift.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {

void SlideAndLiftTrigger::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  LevelState* level = LevelState::I.get();
  // The velocity is cleared on the level's playerRigidbody, not on `other`; with no level or body
  // the lift still starts.
  if (stopCar && level && level->playerRigidbody) {
    level->playerRigidbody->SetVelocity(Vector3::zero());
  }
  if (script) script->SetEnabled(true);
  gameObject()->SetActive(false);
}

void SlideAndLiftTrigger::Reflect(TypeBuilder<SlideAndLiftTrigger>& t) {
  t.Field("script", &SlideAndLiftTrigger::script);
  t.Field("stopCar", &SlideAndLiftTrigger::stopCar);
}

}  // namespace fw::game
