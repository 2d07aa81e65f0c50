/*
 * Trades data with the profile component when a menu car is enabled: the name and announced flag
 * go out, the price and screen reference come back, and that screen then redraws.
 */
#include "bootstrap/CarPrefs.h"

#include "bootstrap/CarScreen.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void CarPrefs::OnEnable() {
  PlayerPrefsHelper* helper = PlayerPrefsHelper::I.get();
  if (!helper) return;
  helper->comingSoon = soon;
  helper->carName = carName;
  managerUI = helper->managerUI;
  // LoadCar sets carNumber only after Instantiate returns; an index outside the list leaves
  // carCost unchanged.
  if (carNumber >= 0 && carNumber < static_cast<int>(helper->carCost.size())) {
    carCost = helper->carCost[static_cast<size_t>(carNumber)];
  }
  if (CarScreen* screen = CarScreenOf(managerUI)) screen->RefreshLockState();
}

void CarPrefs::Reflect(TypeBuilder<CarPrefs>& t) {
  t.Field("carName", &CarPrefs::carName);
  t.Field("soon", &CarPrefs::soon);
  t.Field("carCost", &CarPrefs::carCost);
  t.Field("carNumber", &CarPrefs::carNumber);
  t.Field("managerUI", &CarPrefs::managerUI);
}

}  // namespace fw::game
