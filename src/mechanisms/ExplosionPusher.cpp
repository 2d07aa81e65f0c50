/*
 * Runs the boost in two stages. The trigger entry prepares the car and the level systems at once;
 * Blast follows one fixed step later with the impulse, the effects and the object switches, and
 * ends by deactivating its own object. `blasting_` spans both stages and is reset only in
 * OnEnable, so the barrel can go off again once it has been reactivated.
 */
#include "mechanisms/ExplosionPusher.h"

#include "camera/CameraShakes.h"
#include "input/RumbleManager.h"
#include "mechanisms/BarrelRestart.h"
#include "platform/content/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/MaxVelocity.h"
#include "vehicle/NitroSystem.h"
#include "world/LevelState.h"

namespace fw::game {

void ExplosionPusher::OnStart() {
  if (LevelState::I) player = LevelState::I->playerRigidbody;
  if (Transform* up = transform()->parent()) {
    // Climbs from the parent upwards and stops at the nearest BarrelRestart; a reloadScript that
    // is already set ends the search before it begins.
    for (; up && !reloadScript; up = up->parent())
      reloadScript = up->GetComponent<BarrelRestart>();
  }
}

void ExplosionPusher::OnEnable() {
  blasting_ = false;
}

void ExplosionPusher::OnTriggerEnter(Collider& other) {
  if (blasting_ || !other.CompareTag("Player")) return;
  LevelState* level = LevelState::I.get();
  // Second chance for a level whose player body was not there yet in OnStart.
  if (!player && level) player = level->playerRigidbody;
  const float speed = player ? player->velocity().magnitude() : 0.0f;
  // Must stay ahead of `blasting_`: a car refused for being slow leaves the barrel armed and can
  // set it off by entering again at 40 m/s or more.
  if (fakeNitro && speedCheck && speed < kSilentFrom) return;
  blasting_ = true;

  if (level && level->nitroSystem) level->nitroSystem->nitroTimer = duration;
  if (level && level->maxVelocity) level->maxVelocity->maxVelocity = kLiftedCap;
  if (reload && reloadScript) reloadScript->Reload();
  if (!fakeNitro) {
    if (RumbleManager* rumble = RumbleManager::I.get()) rumble->WorldExplosion();
    ShakeCamera(shakeLow ? kLowBoostShake : kBoostShake);
  }
  // With the old motion gone, the throw depends on the impulse and not on how the car came in.
  if (player) player->SetVelocity(Vector3::zero());
  StartRoutine(Blast());
}

Routine ExplosionPusher::Blast() {
  co_await WaitForSeconds{Time::fixedDeltaTime()};
  const Vector3 car = player ? player->position() : transform()->position();
  if (player && directionInWorld) {
    // The offset is not normalised, so distance adds strength: a target 10 m away with powerUp
    // 1000 gives an impulse of 10000, one 20 m away gives 20000.
    player->AddForceAtPosition((directionInWorld->transform()->position() - car) * powerUp, car,
                               ForceMode::Impulse);
  }
  const Vector3 at = ExploAtPlayerPos ? car : transform()->position();
  for (const Ref<GameObject>& effect : particle) {
    if (effect) Instantiate(effect.get(), at, Quaternion::Euler(-90, 0, 0));
  }
  for (const Ref<GameObject>& go : enable) {
    if (go) go->SetActive(true);
  }
  for (const Ref<GameObject>& go : disable) {
    if (go) go->SetActive(false);
  }
  gameObject()->SetActive(false);
}

void ExplosionPusher::Reflect(TypeBuilder<ExplosionPusher>& t) {
  t.Field("particle", &ExplosionPusher::particle);
  t.Field("enable", &ExplosionPusher::enable);
  t.Field("disable", &ExplosionPusher::disable);
  t.Field("directionInWorld", &ExplosionPusher::directionInWorld);
  t.Field("powerUp", &ExplosionPusher::powerUp);
  t.Field("duration", &ExplosionPusher::duration);
  t.Field("reload", &ExplosionPusher::reload);
  t.Field("shakeLow", &ExplosionPusher::shakeLow);
  t.Field("fakeNitro", &ExplosionPusher::fakeNitro);
  t.Field("speedCheck", &ExplosionPusher::speedCheck);
  t.Field("ExploAtPlayerPos", &ExplosionPusher::ExploAtPlayerPos);
  t.Field("player", &ExplosionPusher::player);
  t.Field("reloadScript", &ExplosionPusher::reloadScript);
}

}  // namespace fw::game
