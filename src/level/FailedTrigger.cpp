/*
 * Turns the touch of a collider tagged Player into a lost level. Both physics callbacks lead to
 * Fire, which writes the failure into the shared LevelState at once, while the Failed routine
 * polls that same state frame by frame before it enables the explosion.
 */
#include "level/FailedTrigger.h"

#include "camera/SmoothFollow.h"
#include "level/CarExplosionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/CarController.h"
#include "vehicle/FlipBonus.h"
#include "world/LevelState.h"
#include "world/Visibility.h"

namespace fw::game {

void FailedTrigger::OnStart() {
  if (LevelState::I) cameraScript = LevelState::I->cameraFollow;
}

void FailedTrigger::OnTriggerEnter(Collider& other) {
  // onCollision picks one of the two callbacks, so a single contact cannot fire the trap through
  // both.
  if (!onCollision && other.CompareTag("Player")) Fire(true);
}

void FailedTrigger::OnCollisionEnter(const Collision& collision) {
  if (onCollision && collision.collider() && collision.collider()->CompareTag("Player")) {
    Fire(false);
  }
}

void FailedTrigger::Fire(bool fromZone) {
  SetShown(way, false);
  LevelState* level = LevelState::I.get();
  if (level) level->failed = true;
  if (cameraScript) cameraScript->cameraLock = true;
  if ((saw || container) && level && level->playerRigidbody) {
    level->playerRigidbody->AddForce(transform()->right() * kThrowImpulse, ForceMode::Impulse);
  }
  // Only a zone honours finish: a collision trap passes false and starts the countdown even with
  // finish set.
  if (fromZone && finish) return;
  StartRoutine(Failed());
}

Routine FailedTrigger::Failed() {
  // A car caught in the air goes on flying; the countdown starts where it comes down.
  for (;;) {
    // Looked up again on every pass, because the level may change while the routine sleeps.
    LevelState* level = LevelState::I.get();
    const bool onRoof = level && level->flipBonus && level->flipBonus->isOnRoof;
    const bool grounded = level && level->carController && level->carController->grounded;
    if (onRoof || grounded) break;
    co_await NextFrame{};
  }
  co_await WaitForSeconds{saw || container ? 3.0f : 1.0f};
  LevelState* level = LevelState::I.get();
  // Read after the wait, so a car that finishes during the countdown is spared.
  if (level && !level->finished && level->carExplosionManager) {
    level->carExplosionManager->SetEnabled(true);
  }
}

void FailedTrigger::Reflect(TypeBuilder<FailedTrigger>& t) {
  t.Field("container", &FailedTrigger::container);
  t.Field("way", &FailedTrigger::way);
  t.Field("saw", &FailedTrigger::saw);
  t.Field("onCollision", &FailedTrigger::onCollision);
  t.Field("finish", &FailedTrigger::finish);
}

}  // namespace fw::game
