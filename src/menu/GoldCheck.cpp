/*
 * Passes every frame's update on to the linked car screen, or does nothing without one.
 */
#include "menu/GoldCheck.h"

#include "menu/MenuUiManager.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void GoldCheck::Update() {
  if (uiManager) uiManager->GoldCheck();
}

void GoldCheck::Reflect(TypeBuilder<GoldCheck>& t) {
  t.Field("uiManager", &GoldCheck::uiManager);
}

}  // namespace fw::game
