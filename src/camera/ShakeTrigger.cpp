/*
 * Shakes the camera if the first collider to enter is the car.
 */
#include "camera/ShakeTrigger.h"

#include "camera/CameraShakes.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"

namespace fw::game {

void ShakeTrigger::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("Player") && !finish) ShakeCamera(10.0f, 10.0f, 1.0f, 1.0f);
  finish = true;
}

void ShakeTrigger::Reflect(TypeBuilder<ShakeTrigger>& t) {
  // Registered, so a zone can also start out already spent.
  t.Field("finish", &ShakeTrigger::finish);
}

}  // namespace fw::game
