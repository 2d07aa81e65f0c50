/*
 * Applies the push that the ramp's parts request by writing `isActivated`, `velocity` and `timer`.
 * The trigger callbacks decide whether the physics step runs at all, and the step itself counts
 * the time down and ends the push.
 */
#include "mechanisms/CircleRampRotator.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/CarController.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

bool IsCar(const Collider& other) {
  return other.CompareTag("Player") || other.CompareTag("Wheel");
}

}  // namespace

void CircleRampRotator::OnStart() {
  if (LevelState::I) player = LevelState::I->playerRigidbody;
}

void CircleRampRotator::OnTriggerEnter(Collider& other) {
  if (IsCar(other)) onTrigger = true;
}

void CircleRampRotator::OnTriggerExit(Collider& other) {
  if (IsCar(other)) onTrigger = false;
}

void CircleRampRotator::PhysicsUpdate() {
  // Outside the zone the countdown stands still too, so time left over resumes on re-entry.
  if (!onTrigger) return;
  LevelState* level = LevelState::I.get();
  CarController* car = level ? level->carController.get() : nullptr;
  input = car && car->speedInput == 0.0f ? 1.0f : 0.5f;
  const float dt = Time::fixedDeltaTime();
  timer -= dt;
  if (timer <= 0.0f) {
    isActivated = false;
  } else if (isActivated && car && car->grounded && player) {
    // A velocity change ignores the car's mass. With power 10 and a 0.02 s step, a coasting car
    // gains 0.2 per step, and one under throttle 0.1.
    player->AddForce(velocity * input * dt * power, ForceMode::VelocityChange);
  }
}

void CircleRampRotator::Reflect(TypeBuilder<CircleRampRotator>& t) {
  t.Field("isActivated", &CircleRampRotator::isActivated);
  t.Field("player", &CircleRampRotator::player);
  t.Field("power", &CircleRampRotator::power);
  t.Field("timer", &CircleRampRotator::timer);
  t.Field("velocity", &CircleRampRotator::velocity);
  t.Field("onTrigger", &CircleRampRotator::onTrigger);
  t.Field("input", &CircleRampRotator::input);
}

}  // namespace fw::game
