/*
 * Gives another object's SimpleRotate a new absolute angle when a collider tagged Player enters,
 * then deactivates its own object so the trigger answers once.
 */
#include "mechanisms/SimpleSetRot.h"

#include "mechanisms/SimpleRotate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace fw::game {

void SimpleSetRot::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (circleRamp) {
    // physPower is replaced, not added to: a ramp at 30 with power 90 goes to 90.
    if (auto* rotator = circleRamp->GetComponent<SimpleRotate>()) rotator->physPower = power;
  }
  gameObject()->SetActive(false);
}

void SimpleSetRot::Reflect(TypeBuilder<SimpleSetRot>& t) {
  t.Field("circleRamp", &SimpleSetRot::circleRamp);
  t.Field("power", &SimpleSetRot::power);
}

}  // namespace fw::game
