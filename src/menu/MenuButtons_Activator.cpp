/*
 * Opens the lock of one screen's buttons for each operation called, and passes over a screen that
 * is not assigned. The settings, level and credits handlers are called through their own types,
 * the car stand's and the purchase question's by operation name, and the main menu has its lock
 * field cleared directly. Nothing here sets a lock.
 */
#include "menu/MenuButtons_Activator.h"

#include "menu/CreditsBackButton.h"
#include "menu/MainMenuButtonsLogic.h"
#include "menu/MenuLevelSelectButtons.h"
#include "menu/SettingsBackButtons.h"
#include "platform/core/Reflection.h"

namespace fw::game {
namespace {

// Works for a Behaviour of whatever class that registers "ActivateKeys"; one that does not is left
// locked, with no message from here.
void Activate(const Ref<Behaviour>& handler) {
  if (handler) TypeRegistry::Call(*handler, "ActivateKeys");
}

}  // namespace

void MenuButtons_Activator::CarSelectActivate() {
  Activate(carSelect);
}
void MenuButtons_Activator::LevelsSelectActivate() {
  if (levelSelect) levelSelect->ActivateKeys();
}
void MenuButtons_Activator::SettingsActivate() {
  if (settings) settings->ActivateKeys();
}
void MenuButtons_Activator::AskBuyActivate() {
  Activate(ask);
}
void MenuButtons_Activator::CreditsActivate() {
  if (credits) credits->ActivateKeys();
}
void MenuButtons_Activator::mainMenuActivate() {
  // Has the same effect as MainMenuButtonsLogic::ActivateKeys(), which does no more than clear
  // this field.
  if (mainMenu) mainMenu->inProgress = false;
}

void MenuButtons_Activator::Reflect(TypeBuilder<MenuButtons_Activator>& t) {
  t.Field("settings", &MenuButtons_Activator::settings);
  t.Field("levelSelect", &MenuButtons_Activator::levelSelect);
  t.Field("carSelect", &MenuButtons_Activator::carSelect);
  t.Field("ask", &MenuButtons_Activator::ask);
  t.Field("credits", &MenuButtons_Activator::credits);
  t.Field("mainMenu", &MenuButtons_Activator::mainMenu);
  t.Operation("CarSelectActivate", &MenuButtons_Activator::CarSelectActivate);
  t.Operation("LevelsSelectActivate", &MenuButtons_Activator::LevelsSelectActivate);
  t.Operation("SettingsActivate", &MenuButtons_Activator::SettingsActivate);
  t.Operation("AskBuyActivate", &MenuButtons_Activator::AskBuyActivate);
  t.Operation("CreditsActivate", &MenuButtons_Activator::CreditsActivate);
  t.Operation("mainMenuActivate", &MenuButtons_Activator::mainMenuActivate);
}

}  // namespace fw::game
