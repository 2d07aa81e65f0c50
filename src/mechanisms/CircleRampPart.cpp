/*
 * Passes a touch on to the rotator, which does the actual pushing in its physics step.
 */
#include "mechanisms/CircleRampPart.h"

#include "mechanisms/CircleRampRotator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace fw::game {

void CircleRampPart::OnCollisionEnter(const Collision& collision) {
  const Collider* other = collision.collider();
  if (!main || !other || (!other->CompareTag("Player") && !other->CompareTag("Wheel"))) return;
  main->isActivated = true;
  // The axis is copied at the moment of touch; a later touch, on this or another panel, replaces
  // it and restarts the full second.
  main->velocity = transform()->up();
  main->timer = 1.0f;
}

void CircleRampPart::Reflect(TypeBuilder<CircleRampPart>& t) {
  t.Field("main", &CircleRampPart::main);
}

}  // namespace fw::game
