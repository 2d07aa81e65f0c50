/*
 * Starts one coroutine that waits, then zeroes the linear and angular velocity of each body in rb.
 */
#include "mechanisms/PontoneFixVelocity.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"

namespace fw::game {

void PontoneFixVelocity::OnStart() {
  StartRoutine(Settle());
}

Routine PontoneFixVelocity::Settle() {
  co_await WaitForSeconds{kSettleSeconds};
  for (const Ref<Rigidbody>& body : rb) {
    // An empty slot is passed over, so the bodies after it are still stopped.
    if (!body) continue;
    body->SetVelocity(Vector3::zero());
    body->SetAngularVelocity(Vector3::zero());
  }
}

void PontoneFixVelocity::Reflect(TypeBuilder<PontoneFixVelocity>& t) {
  t.Field("rb", &PontoneFixVelocity::rb);
}

}  // namespace fw::game
