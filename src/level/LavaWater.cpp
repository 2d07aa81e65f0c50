/*
 * Reacts to colliders entering the lava by their tag, and ends the run only for the player's car.
 * The contact handler reads the shared LevelState, places the splash, changes the bodies and
 * schedules Explode. Explode then enables the explosion manager, which BuildLevelBase leaves
 * disabled.
 */
#include "level/LavaWater.h"

#include "camera/SmoothFollow.h"
#include "level/CarExplosionManager.h"
#include "level/Splash.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/CarController.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

const Quaternion kSplashTurn = Quaternion::Euler(90, 0, 0);
const Vector3 kSplashScale(5, 5, 5);

// Accepts null, so a collider without a rigidbody still gets its splash.
void Hold(Rigidbody* body) {
  if (!body) return;
  body->SetDrag(LavaWater::kLavaDrag);
  body->SetAngularDrag(LavaWater::kLavaDrag);
}

}  // namespace

void LavaWater::OnTriggerEnter(Collider& other) {
  LevelState* level = LevelState::I.get();
  // Contacts after the level has ended or during a scene reset change nothing.
  if (!level || level->over() || level->resetScene) return;
  const float surface = lavaY ? lavaY->transform()->position().y : other.transform()->position().y;

  if (other.CompareTag("Player")) {
    const Vector3 car =
        level->playerTransform ? level->playerTransform->position() : other.transform()->position();
    PlaceSplash(lavaSplash, {car.x, surface, car.z}, kSplashTurn, kSplashScale);
    PlaySplashSound();
    if (level->carController) level->carController->isDead = true;
    if (level->cameraFollow) {
      level->cameraFollow->camSpeed = 0.0f;
      level->cameraFollow->cameraLock = true;
    }
    if (Rigidbody* body = other.attachedRigidbody()) {
      // Drag alone would slow the car gradually, so its velocity is cleared first; spin is left to
      // the angular drag.
      body->SetVelocity(Vector3::zero());
      Hold(body);
    }
    Invoke("Explode", kExplodeDelay);
  } else if (other.CompareTag("props")) {
    Hold(other.attachedRigidbody());
    const Vector3 p = other.transform()->position();
    PlaceSplash(lavaSplash, {p.x, surface, p.z}, kSplashTurn, kSplashScale);
  }
}

void LavaWater::Explode() {
  // Looked up again because the level state may have gone during the delay.
  if (LevelState::I && LevelState::I->carExplosionManager) {
    LevelState::I->carExplosionManager->SetEnabled(true);
  }
}

void LavaWater::Reflect(TypeBuilder<LavaWater>& t) {
  t.Field("lavaSplash", &LavaWater::lavaSplash);
  t.Field("lavaY", &LavaWater::lavaY);
  // This name must match the string given to Invoke.
  t.Operation("Explode", &LavaWater::Explode);
}

}  // namespace fw::game
