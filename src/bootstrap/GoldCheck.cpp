/*
 * Runs the shared check on the screen's manager each frame, once both exist.
 */
#include "bootstrap/GoldCheck.h"

#include "platform/core/Reflection.h"

namespace fw::game {

void GoldCheck::Update() {
  if (uiManager && check) check(*uiManager);
}

void GoldCheck::Reflect(TypeBuilder<GoldCheck>& t) {
  t.Field("uiManager", &GoldCheck::uiManager);
}

}  // namespace fw::game
