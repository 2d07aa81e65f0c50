/*
 * Places the bridge by its local position at the start, then waits once and clears the linear and
 * angular velocity of its parts. Nothing holds them afterwards, so a later push sets them swinging
 * again.
 */
#include "mechanisms/Movebridge.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace fw::game {

void Movebridge::OnStart() {
  if (!onlyCalmDown) transform()->SetLocalPosition(newPos_local);
  StartRoutine(CalmDown());
}

Routine Movebridge::CalmDown() {
  co_await WaitForSeconds{calmTimer};
  for (const Ref<Rigidbody>& part : parts) {
    if (!part) continue;
    part->SetVelocity(Vector3::zero());
    part->SetAngularVelocity(Vector3::zero());
  }
}

void Movebridge::Reflect(TypeBuilder<Movebridge>& t) {
  t.Field("newPos_local", &Movebridge::newPos_local);
  t.Field("parts", &Movebridge::parts);
  t.Field("onlyCalmDown", &Movebridge::onlyCalmDown);
  t.Field("calmTimer", &Movebridge::calmTimer);
}

}  // namespace fw::game
