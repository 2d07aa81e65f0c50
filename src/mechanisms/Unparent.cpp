/*
 * Detaches the level's playerTransform from its parent each time the component is enabled; without
 * a level or a player it does nothing.
 */
#include "mechanisms/Unparent.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "world/LevelState.h"

namespace fw::game {

void Unparent::OnEnable() {
  if (LevelState::I && LevelState::I->playerTransform) {
    LevelState::I->playerTransform->SetParent(nullptr, true);
  }
}

void Unparent::Reflect(TypeBuilder<Unparent>&) {}

}  // namespace fw::game
