/*
 * Turns a trigger contact into animator parameters and, if asked, a cut in the player's speed.
 * Each animator is optional and is checked before use.
 */
#include "mechanisms/RotateRamp.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {

void RotateRamp::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player") && !other.CompareTag("Wheel") && !other.CompareTag("Event")) {
    return;
  }
  if (inverse) {
    // The mechanism in meh is not touched on this path and keeps its state.
    if (ramp) ramp->SetBool("isActive", false);
  } else {
    if (ramp) ramp->SetBool("isActive", true);
    if (meh) meh->SetBool("isActive", true);
  }
  if (buttonAni) buttonAni->SetTrigger("Enter");
  if (!velocityLower) return;
  LevelState* level = LevelState::I.get();
  // The level's player is slowed, even when a prop tagged Event set off the button.
  Rigidbody* car = level ? level->playerRigidbody.get() : nullptr;
  // A car at 30 m/s drops to 9, while one at exactly 20 is left alone.
  if (car && car->velocity().magnitude() > kFastSpeed) {
    car->SetVelocity(car->velocity() * kSlowedShare);
  }
}

void RotateRamp::Reflect(TypeBuilder<RotateRamp>& t) {
  t.Field("ramp", &RotateRamp::ramp);
  t.Field("meh", &RotateRamp::meh);
  t.Field("buttonAni", &RotateRamp::buttonAni);
  t.Field("inverse", &RotateRamp::inverse);
  t.Field("repeatable", &RotateRamp::repeatable);
  t.Field("velocityLower", &RotateRamp::velocityLower);
  t.Field("dontVibrate", &RotateRamp::dontVibrate);
}

}  // namespace fw::game
