/*
 * Reads the player body's velocity on each call; falling and climbing count as speed too.
 */
#include "camera/CarSpeed.h"

#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {

float CarSpeed() {
  LevelState* level = LevelState::I.get();
  return level && level->playerRigidbody ? level->playerRigidbody->velocity().magnitude() : 0.0f;
}

}  // namespace fw::game
