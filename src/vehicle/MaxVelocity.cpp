#include "vehicle/MaxVelocity.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {

void MaxVelocity::OnStart() {
  // In a level the cap belongs to the player's body; a car shown outside a level (the menu,
  // a tool) caps its own.
  LevelState* level = LevelState::I.get();
  rb = level && level->playerRigidbody ? level->playerRigidbody
                                       : Ref<Rigidbody>(GetComponent<Rigidbody>());
}

void MaxVelocity::PhysicsUpdate() {
  if (!rb) return;
  LevelState* level = LevelState::I.get();
  rb->SetMaxLinearVelocity(level && level->failed ? kFailedCap : maxVelocity);
}

void MaxVelocity::Reflect(TypeBuilder<MaxVelocity>& t) {
  t.Field("maxVelocity", &MaxVelocity::maxVelocity);
}

}  // namespace fw::game
