/*
 * Looks up the level and its car body afresh on every call, keeping nothing between frames.
 */
#include "camera/CarSpeed.h"

#include "level/ObjectsManager.h"
#include "platform/physics/Rigidbody.h"

namespace fw::game {

float CarSpeed() {
  ObjectsManager* level = ObjectsManager::I.get();
  return level && level->playerRigidbody ? level->playerRigidbody->velocity().magnitude() : 0.0f;
}

}  // namespace fw::game
