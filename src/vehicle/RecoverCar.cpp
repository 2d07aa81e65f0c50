/*
 * Each enable picks a spin direction, then every physics step counts timer down and pushes the
 * body, until the timer runs out, is refilled and the component disables itself.
 */
#include "vehicle/RecoverCar.h"

#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {

void RecoverCar::OnEnable() {
  body_ = GetComponent<Rigidbody>();
  // An empty dir leaves direction as it was.
  if (!dir.empty())
    direction = dir[static_cast<size_t>(Random::Range(0, static_cast<int>(dir.size())))];
}

void RecoverCar::PhysicsUpdate() {
  const float dt = Time::deltaTime();
  timer -= dt;
  if (body_) {
    const LevelState* level = LevelState::I.get();
    const float up = level && level->isMagnet ? -upPower : upPower;
    // The lift is added whole each step while the spin is scaled by dt, so a different physics
    // step changes the total lift but not the total spin.
    body_->AddForce({0.0f, up, 0.0f}, ForceMode::VelocityChange);
    body_->AddTorque(transform()->right() * rotPower * static_cast<float>(direction) * dt,
                     ForceMode::VelocityChange);
  }
  if (timer <= 0.0f) {
    timer = kDuration;
    SetEnabled(false);
  }
}

void RecoverCar::Reflect(TypeBuilder<RecoverCar>& t) {
  t.Field("dir", &RecoverCar::dir);
  t.Field("direction", &RecoverCar::direction);
  t.Field("upPower", &RecoverCar::upPower);
  t.Field("rotPower", &RecoverCar::rotPower);
  t.Field("timer", &RecoverCar::timer);
}

}  // namespace fw::game
