/*
 * Turns the two answers to the quit question into a logged quit request or the hiding of the
 * question.
 */
#include "menu/ExitButton.h"

#include "platform/core/AppInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void ExitButton::Yes() {
  Log::Info("the player quits from the menu");
  AppInfo::RequestQuit();
}

void ExitButton::No() {
  // Deactivated and not destroyed, so the same object can be shown again.
  if (exitMenu) exitMenu->SetActive(false);
}

void ExitButton::Reflect(TypeBuilder<ExitButton>& t) {
  t.Field("exitMenu", &ExitButton::exitMenu);
  t.Operation("Yes", &ExitButton::Yes);
  t.Operation("No", &ExitButton::No);
}

}  // namespace fw::game
