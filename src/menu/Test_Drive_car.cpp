/*
 * Sets the cost of the car held by the PlayerPrefsHelper instance to zero, as a reflected
 * operation; without a helper, a car or its CarPrefs it does nothing.
 */
#include "menu/Test_Drive_car.h"

#include "bootstrap/CarPrefs.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void Test_Drive_car::UnlockThisCar() {
  PlayerPrefsHelper* helper = PlayerPrefsHelper::I.get();
  GameObject* car = helper ? helper->car.get() : nullptr;
  if (CarPrefs* prefs = car ? car->GetComponent<CarPrefs>() : nullptr) prefs->carCost = 0;
}

void Test_Drive_car::Reflect(TypeBuilder<Test_Drive_car>& t) {
  t.Operation("UnlockThisCar", &Test_Drive_car::UnlockThisCar);
}

}  // namespace fw::game
