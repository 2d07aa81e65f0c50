/*
 * Passes the check on to the manager, on every enable and whenever Check is called directly or by
 * its registered name.
 */
#include "menu/CheckIfUnlocked.h"

#include "menu/MenuUiManager.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void CheckIfUnlocked::OnEnable() {
  Check();
}

void CheckIfUnlocked::Check() {
  if (uiManager) uiManager->CheckIfUnlocked();
}

void CheckIfUnlocked::Reflect(TypeBuilder<CheckIfUnlocked>& t) {
  t.Field("uiManager", &CheckIfUnlocked::uiManager);
  t.Operation("Check", &CheckIfUnlocked::Check);
}

}  // namespace fw::game
