/*
 * Releases the car through the hook, then repeats the release on the level's own references, so it
 * also works when `crane` is unset.
 */
#include "mechanisms/CraneLiftExit.h"

#include "mechanisms/CraneLift.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {

void CraneLiftExit::ExitCrane() {
  // This must come first: it clears `isActive`, which otherwise has CraneLift pin the car again
  // every frame.
  if (crane) crane->StopCrane();
  LevelState* level = LevelState::I.get();
  if (!level) return;
  level->noEngineBoost = false;
  if (level->playerTransform) level->playerTransform->SetParent(nullptr, true);
  if (level->playerRigidbody) level->playerRigidbody->SetVelocity(Vector3::zero());
}

void CraneLiftExit::Reflect(TypeBuilder<CraneLiftExit>& t) {
  t.Field("crane", &CraneLiftExit::crane);
  t.Operation("ExitCrane", &CraneLiftExit::ExitCrane);
}

}  // namespace fw::game
