/*
 * Registers the component types of the menu outside the car stand, and separately puts the static
 * state of three of them back to its start. The two functions do not depend on each other: one
 * deals with types, the other with values.
 */
#include "menu/RegisterMenuTypes.h"

#include "menu/CanvasSwap.h"
#include "menu/ControlsInfoSwap.h"
#include "menu/CreditsBackButton.h"
#include "menu/ExitButton.h"
#include "menu/FromCarToLevels.h"
#include "menu/LevelImage.h"
#include "menu/LevelLoader.h"
#include "menu/LevelUnlockStatus.h"
#include "menu/LoadingMenu.h"
#include "menu/MainManuAnimator.h"
#include "menu/MainMenuButtonsLogic.h"
#include "menu/MenuButtons_Activator.h"
#include "menu/MenuFlyer.h"
#include "menu/MenuLevelSelectButtons.h"
#include "menu/MenuLevels.h"
#include "menu/MenuMusic.h"
#include "menu/MenuTraffic.h"
#include "menu/OnAplicationFocus_Menu.h"
#include "menu/SettingsBackButtons.h"
#include "menu/SettingsMenuNew.h"
#include "menu/SettingsScreen.h"
#include "menu/TrafficWheels.h"
#include "menu/loadLVL1.h"
#include "menu/lvlImagesArray.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void RegisterMenuTypes() {
  RegisterType<LevelLoader>();
  RegisterType<TrafficWheels>();
  RegisterType<loadLVL1>();
  RegisterType<LoadingMenu>();
  RegisterType<OnAplicationFocus_Menu>();
  RegisterType<FromCarToLevels>();
  RegisterType<MainMenuButtonsLogic>();
  RegisterType<MainManuAnimator>();
  RegisterType<MenuButtons_Activator>();
  RegisterType<CanvasSwap>();
  RegisterType<CreditsBackButton>();
  RegisterType<ExitButton>();
  RegisterType<ControlsInfoSwap>();
  RegisterType<LevelUnlockStatus>();
  RegisterType<LevelImage>();
  RegisterType<lvlImagesArray>();
  RegisterType<MenuLevels>();
  RegisterType<MenuLevelSelectButtons>();
  RegisterType<MenuFlyer>();
  RegisterType<MenuTraffic>();
  RegisterType<MenuMusic>();
  RegisterType<SettingsMenuNew>();
  RegisterType<SettingsBackButtons>();
  // This type and the next have no header of their own name above; they come in with the other
  // headers included here.
  RegisterType<SettingsStepButton>();
  RegisterType<SettingsSwitchLabel>();
}

// Statics outlive the objects of a scene, so what one visit to the menu left in them would still
// be there at the next. A class that gains such state needs its reset called here.
void ResetMenuStatics() {
  LevelLoader::ResetStatics();
  LoadingMenu::ResetStatics();
  SettingsMenuNew::ResetStatics();
}

}  // namespace fw::game
