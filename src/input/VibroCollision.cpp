/*
 * Filters collisions down to the car's body and wheels by tag, then asks the level's RumbleManager
 * for a rumble chosen by the prop's size flags, with big winning when both are set.
 */
#include "input/VibroCollision.h"

#include "input/RumbleManager.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace fw::game {

void VibroCollision::OnCollisionEnter(const Collision& collision) {
  const Collider* other = collision.collider();
  if (!enableVibro || !other || !(other->CompareTag("Player") || other->CompareTag("Wheel"))) {
    return;
  }
  RumbleManager* rumble = RumbleManager::I.get();
  if (big) {
    if (rumble) rumble->WorldExplosion();
    Log::Debug("collision_vibro_big_");
  } else if (medium) {
    if (rumble) rumble->DetonatorExplosion();
    Log::Debug("collision_vibro_medium");
  } else {
    return;
  }
  // Disarms the prop after its first matching hit, even when there was no manager to rumble.
  enableVibro = false;
}

void VibroCollision::Reflect(TypeBuilder<VibroCollision>& t) {
  t.Field("enableVibro", &VibroCollision::enableVibro);
  t.Field("big", &VibroCollision::big);
  t.Field("medium", &VibroCollision::medium);
}

}  // namespace fw::game
