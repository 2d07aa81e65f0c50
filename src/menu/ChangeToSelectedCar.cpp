/*
 * Hooks the restore to OnDisable, so it runs however the component gets disabled; without a
 * manager nothing happens.
 */
#include "menu/ChangeToSelectedCar.h"

#include "menu/MenuUiManager.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void ChangeToSelectedCar::OnDisable() {
  if (uiManager) uiManager->ChangeToLastSelected();
}

void ChangeToSelectedCar::Reflect(TypeBuilder<ChangeToSelectedCar>& t) {
  t.Field("uiManager", &ChangeToSelectedCar::uiManager);
}

}  // namespace fw::game
