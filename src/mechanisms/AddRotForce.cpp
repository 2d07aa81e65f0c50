/*
 * Pushes the body once per enabling, not continuously, so switching the component off and on again
 * pushes it anew.
 */
#include "mechanisms/AddRotForce.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace fw::game {

void AddRotForce::OnEnable() {
  body = GetComponent<Rigidbody>();
  // Without a body or a point to push at, nothing happens.
  if (!body || !forcePos) return;
  body->AddForceAtPosition(Vector3::forward() * power, forcePos->position(), ForceMode::Force);
}

void AddRotForce::Reflect(TypeBuilder<AddRotForce>& t) {
  t.Field("body", &AddRotForce::body);
  t.Field("power", &AddRotForce::power);
  t.Field("forcePos", &AddRotForce::forcePos);
}

}  // namespace fw::game
