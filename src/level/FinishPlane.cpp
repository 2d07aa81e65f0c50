/*
 * Draws the car to a point after it enters the trigger: OnTriggerEnter sets the finish flag,
 * PhysicsUpdate acts on it each step, and TurnOff ends the ride by deactivating the player.
 */
#include "level/FinishPlane.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "world/LevelState.h"

namespace fw::game {

void FinishPlane::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  finish = true;
  StartRoutine(TurnOff());
}

Routine FinishPlane::TurnOff() {
  co_await WaitForSeconds{1.5f};
  if (LevelState* level = LevelState::I.get()) {
    if (level->player) level->player->SetActive(false);
  }
}

void FinishPlane::PhysicsUpdate() {
  LevelState* level = LevelState::I.get();
  if (!finish || !level || !level->player || !end) return;
  Transform* car = level->player->transform();
  // A share of the remaining distance: offset 2 with a 0.02 s step gives 0.04. The clamp prevents
  // overshooting.
  const float step = Mathf::Clamp01(Time::fixedDeltaTime() * offset);
  car->SetPosition(Vector3::Lerp(car->position(), end->position(), step));
}

void FinishPlane::Reflect(TypeBuilder<FinishPlane>& t) {
  t.Field("end", &FinishPlane::end);
  t.Field("offset", &FinishPlane::offset);
}

}  // namespace fw::game
