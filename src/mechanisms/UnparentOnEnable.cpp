/*
 * Waits in Update for the grinder flag or its own police flag, then detaches the wheels and
 * switches itself off, so the work is done once.
 */
#include "mechanisms/UnparentOnEnable.h"

#include "level/CarExplosionManager.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {

void UnparentOnEnable::Update() {
  LevelState* level = LevelState::I.get();
  const bool ground = level && level->carExplosionManager && level->carExplosionManager->isGrinder;
  if (!ground && !police) return;
  for (const Ref<Transform>& wheel : Wheels) {
    if (wheel) wheel->SetParent(nullptr, true);
  }
  // A police car's body is left as it is; any other is made kinematic once its wheels are
  // released.
  if (!police && body) body->SetIsKinematic(true);
  SetEnabled(false);
}

void UnparentOnEnable::Reflect(TypeBuilder<UnparentOnEnable>& t) {
  t.Field("Wheels", &UnparentOnEnable::Wheels);
  t.Field("body", &UnparentOnEnable::body);
  t.Field("police", &UnparentOnEnable::police);
}

}  // namespace fw::game
