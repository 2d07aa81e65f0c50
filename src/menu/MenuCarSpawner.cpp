/*
 * Keeps at most one menu car under its own transform, chosen by its number in carList and loaded
 * from the MENU resources.
 */
#include "menu/MenuCarSpawner.h"

#include "cargen/MenuCarTemplate.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "world/LevelState.h"

namespace fw::game {

MenuCarSpawner::MenuCarSpawner() {
  for (const std::string& name : LevelState::kCarNames)
    carList.push_back(name + std::string(kMenuTemplateSuffix));
}

void MenuCarSpawner::LoadCar(int carNumber) {
  // The old car goes before the number is checked, so a bad number or a failed load leaves the
  // stand empty, with `car` reset and not pointing at a destroyed object.
  if (car) Destroy(car);
  car.Reset();
  if (carNumber < 0 || carNumber >= static_cast<int>(carList.size())) {
    Log::Error("MenuCarSpawner: there is no car {}", carNumber);
    return;
  }
  const std::string path = "MENU/" + carList[static_cast<size_t>(carNumber)];
  if (GameObject* original = Resources::Load(path)) car = Instantiate(original, transform());
}

void MenuCarSpawner::Reflect(TypeBuilder<MenuCarSpawner>& t) {
  t.Field("carList", &MenuCarSpawner::carList);
  t.Field("car", &MenuCarSpawner::car);
  t.Operation("LoadCar", &MenuCarSpawner::LoadCar);
}

}  // namespace fw::game
