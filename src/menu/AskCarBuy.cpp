/*
 * Calls the menu manager's ConfirmBuy whenever the component is enabled, and does nothing when no
 * manager is set.
 */
#include "menu/AskCarBuy.h"

#include "menu/MenuUiManager.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void AskCarBuy::OnEnable() {
  if (menuUiManager) menuUiManager->ConfirmBuy();
}

void AskCarBuy::Reflect(TypeBuilder<AskCarBuy>& t) {
  t.Field("menuUiManager", &AskCarBuy::menuUiManager);
}

}  // namespace fw::game
