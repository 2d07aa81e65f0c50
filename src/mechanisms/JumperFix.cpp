/*
 * Raises and lowers the level's shared isJumper flag. It is no counter: one WheelsON ends any
 * number of WheelsOFF calls, and without a level both do nothing.
 */
#include "mechanisms/JumperFix.h"

#include "platform/core/Reflection.h"
#include "world/LevelState.h"

namespace fw::game {

void JumperFix::WheelsOFF() {
  if (LevelState::I) LevelState::I->isJumper = true;
}

void JumperFix::WheelsON() {
  if (LevelState::I) LevelState::I->isJumper = false;
}

void JumperFix::Reflect(TypeBuilder<JumperFix>& t) {
  t.Field("platform", &JumperFix::platform);
  t.Operation("WheelsOFF", &JumperFix::WheelsOFF);
  t.Operation("WheelsON", &JumperFix::WheelsON);
}

}  // namespace fw::game
