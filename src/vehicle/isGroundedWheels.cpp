#include "vehicle/isGroundedWheels.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "vehicle/CarController.h"
#include "world/GameLayers.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

bool Ignored(const Collision& collision) {
  const GameObject* other = collision.gameObject();
  return !other || other->layer() == GameLayers::kWheelsIgnore;
}

// A jump pad whose wheels the level has switched does not hold a wheel up.
bool SwitchedJumper(const Collision& collision) {
  const LevelState* level = LevelState::I.get();
  return level && level->isJumper && collision.gameObject()->CompareTag("Jumper");
}

}  // namespace

void isGroundedWheels::OnStart() {
  wheel = GetComponent<SphereCollider>();
  rb = GetComponent<Rigidbody>();
  // In a level the flags belong to the player's controller; a car outside a level (the menu,
  // a test) reports to its own.
  LevelState* level = LevelState::I.get();
  carController = level && level->carController
                      ? level->carController
                      : Ref<CarController>(GetComponentInParent<CarController>());
}

void isGroundedWheels::SetGrounded(bool on) {
  isGrounded = on;
  CarController* car = carController.get();
  if (!car) return;
  if (isFL) car->isFLgrounded = on;
  if (isFR) car->isFRgrounded = on;
  if (isRL) car->isRLgrounded = on;
  if (isRR) car->isRRgrounded = on;
}

void isGroundedWheels::OnCollisionEnter(const Collision& collision) {
  if (Ignored(collision) || SwitchedJumper(collision)) return;
  SetGrounded(true);
  if (carController) carController->WheelVibro();
}

void isGroundedWheels::OnCollisionStay(const Collision& collision) {
  if (Ignored(collision)) return;
  SetGrounded(!SwitchedJumper(collision));
}

void isGroundedWheels::OnCollisionExit(const Collision& collision) {
  if (Ignored(collision)) return;
  SetGrounded(false);
}

void isGroundedWheels::Reflect(TypeBuilder<isGroundedWheels>& t) {
  t.Field("isFL", &isGroundedWheels::isFL);
  t.Field("isFR", &isGroundedWheels::isFR);
  t.Field("isRL", &isGroundedWheels::isRL);
  t.Field("isRR", &isGroundedWheels::isRR);
}

}  // namespace fw::game
