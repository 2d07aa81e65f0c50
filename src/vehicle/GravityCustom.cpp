/*
 * Switches the body's built-in gravity off at start and applies its own force every physics step.
 */
#include "vehicle/GravityCustom.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"

namespace fw::game {

void GravityCustom::OnStart() {
  rb = GetComponent<Rigidbody>();
  if (rb) rb->SetUseGravity(false);
}

void GravityCustom::PhysicsUpdate() {
  if (!rb || rb->isKinematic()) return;
  // With mass 50 and gravity -23 the force is -1150 along y; a kinematic body gets none.
  rb->AddForce(Vector3::up() * gravity * rb->mass());
}

void GravityCustom::Reflect(TypeBuilder<GravityCustom>& t) {
  t.Field("gravity", &GravityCustom::gravity);
}

}  // namespace fw::game
