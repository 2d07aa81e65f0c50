/*
 * Makes the car stand's component types known to the reflection registry and then adds the menu
 * car templates, all in one call.
 */
#include "menu/RegisterCarStandTypes.h"

#include "cargen/MenuCarTemplate.h"
#include "menu/AskCarBuy.h"
#include "menu/AskCarBuyButtons.h"
#include "menu/AskCarBuyClose.h"
#include "menu/CameraRotate.h"
#include "menu/CarBrowseMove.h"
#include "menu/ChangeToSelectedCar.h"
#include "menu/CheckIfUnlocked.h"
#include "menu/DisableButton.h"
#include "menu/GoldCheck.h"
#include "menu/MainMenuCarSelectButtons.h"
#include "menu/MenuCarSpawner.h"
#include "menu/MenuUiManager.h"
#include "menu/Test_Drive_car.h"
#include "menu/Turntable.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void RegisterCarStandTypes() {
  // Each call is a template instantiated for the named class, which is why every component's
  // header is included above. A new component of the stand needs both its include and its line
  // here.
  RegisterType<MenuUiManager>();
  RegisterType<MainMenuCarSelectButtons>();
  RegisterType<AskCarBuyButtons>();
  RegisterType<AskCarBuy>();
  RegisterType<AskCarBuyClose>();
  RegisterType<CheckIfUnlocked>();
  RegisterType<ChangeToSelectedCar>();
  RegisterType<DisableButton>();
  RegisterType<Test_Drive_car>();
  RegisterType<MenuCarSpawner>();
  RegisterType<Turntable>();
  RegisterType<CameraRotate>();
  RegisterType<CarBrowseMove>();
  RegisterType<GoldCheck>();
  // The menu shows its cars with Resources::Load("MENU/" + name + "_Menu").
  RegisterMenuCarTemplates();
}

}  // namespace fw::game
