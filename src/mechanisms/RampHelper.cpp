/*
 * Compares the player's speed with a target when the player enters the trigger, and either just
 * logs it or corrects it. The fields double as a record of the last pass.
 */
#include "mechanisms/RampHelper.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/NitroSystem.h"
#include "world/LevelState.h"

namespace fw::game {

void RampHelper::OnTriggerEnter(Collider& other) {
  if (wasActivated || !other.CompareTag("Player")) return;
  LevelState* level = LevelState::I.get();
  // The level's body replaces one set on the field, which serves only when there is no level.
  if (level) playerRb = level->playerRigidbody;
  if (!playerRb) return;
  const Vector3 velocity = playerRb->velocity();
  exitSpeed = velocity.magnitude();
  if (mode == Mode::Debug) {
    Log::Info("[RampHelper] Вихід із тригера. Швидкість (магнітуда): {:.2f}", exitSpeed);
    wasActivated = true;
    return;
  }
  // With the default target of 50, a pass at 46 is set to 50, while one at 44 is left alone.
  if (std::fabs(exitSpeed - targetMagnitude) > kTolerance) {
    Log::Info("[RampHelper] Швидкість на виході не вирівнювалась: було {:.2f}", exitSpeed);
    return;
  }
  // Only the length of the velocity changes, so the car keeps its direction.
  playerRb->SetVelocity(velocity.normalized() * targetMagnitude);
  Log::Info("[RampHelper] Вирівняно швидкість на виході: було {:.2f} стало {:.2f}", exitSpeed,
            playerRb->velocity().magnitude());
  const float nitro = level && level->nitroSystem ? level->nitroSystem->nitroTimer : 0.0f;
  Log::Info("{} Nitro timer", nitro);
  wasActivated = true;
}

void RampHelper::Reflect(TypeBuilder<RampHelper>& t) {
  t.Field("mode", &RampHelper::mode);
  t.Field("targetMagnitude", &RampHelper::targetMagnitude);
  t.Field("playerRb", &RampHelper::playerRb);
  t.Field("exitSpeed", &RampHelper::exitSpeed);
  t.Field("wasActivated", &RampHelper::wasActivated);
}

}  // namespace fw::game
