/*
 * Each physics step, takes the wreck's bodies out of the simulation and moves them by hand, down
 * and around. It acts only while the level's Grinder is this mill's own, so several mills can
 * share a level.
 */
#include "mechanisms/GrinderMill.h"

#include <algorithm>

#include "level/CarExplosionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {

void GrinderMill::PhysicsUpdate() {
  if (!grinder) return;
  LevelState* level = LevelState::I.get();
  if (!level || level->Grinder.get() != grinder.get() || !level->carExplosionManager) return;
  GameObject* wreck = level->carExplosionManager->CarBody.get();
  if (!wreck) return;
  const float dt = Time::fixedDeltaTime();
  const Quaternion turn = Quaternion::Euler(0.0f, 0.0f, -spin * dt);
  for (Rigidbody* piece : wreck->GetComponentsInChildren<Rigidbody>()) {
    // Held by the rollers now: nothing throws them about any more.
    if (!piece->isKinematic()) {
      // Motion is cleared while the body is still dynamic; the kinematic switch then makes this
      // block run once per piece.
      piece->SetVelocity(Vector3::zero());
      piece->SetAngularVelocity(Vector3::zero());
      piece->SetIsKinematic(true);
    }
    const Vector3 at = piece->position();
    // Pieces at the bottom are left alone. Above it, a 0.02 s step sinks them 0.018 m and turns
    // them 2.8 degrees by default, the last step being clamped to `bottom`.
    if (at.y <= bottom) continue;
    piece->MovePosition({at.x, std::max(bottom, at.y - sinkSpeed * dt), at.z});
    piece->MoveRotation(turn * piece->rotation());
  }
}

void GrinderMill::Reflect(TypeBuilder<GrinderMill>& t) {
  t.Field("grinder", &GrinderMill::grinder);
  t.Field("sinkSpeed", &GrinderMill::sinkSpeed);
  t.Field("bottom", &GrinderMill::bottom);
  t.Field("spin", &GrinderMill::spin);
}

}  // namespace fw::game
