/*
 * Switches on the explosion manager while the collider named "roof" touches something other than a
 * ramp, a pendulum or a prop. OnCreate looks the manager up once, and the collision callback then
 * enables it.
 */
#include "level/PlayerExplosionRaycast.h"

#include "level/CarExplosionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "world/LevelState.h"

namespace fw::game {

void PlayerExplosionRaycast::OnCreate() {
  if (GameObject* manager = GameObject::Find("ExplosionManager")) {
    explosionMamager = manager->GetComponent<CarExplosionManager>();
  }
  // The level state is the fallback, used when the named object is absent or lacks the component.
  if (!explosionMamager && LevelState::I) explosionMamager = LevelState::I->carExplosionManager;
}

void PlayerExplosionRaycast::OnCollisionStay(const Collision& collision) {
  const ContactPoint first = collision.GetContact(0);
  if (!first.thisCollider || first.thisCollider->gameObject()->name() != "roof") return;
  const Collider* other = collision.collider();
  if (!other || other->CompareTag("ramp") || other->CompareTag("Pendulum") ||
      other->CompareTag("props")) {
    return;
  }
  // The point is stored before the manager is enabled, so it is already current at that moment.
  contact = first.point;
  if (explosionMamager) explosionMamager->SetEnabled(true);
}

void PlayerExplosionRaycast::Reflect(TypeBuilder<PlayerExplosionRaycast>& t) {
  t.Field("contact", &PlayerExplosionRaycast::contact);
  t.Field("explosionMamager", &PlayerExplosionRaycast::explosionMamager);
}

}  // namespace fw::game
