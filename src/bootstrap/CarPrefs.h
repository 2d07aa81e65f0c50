#pragma once
// The record every menu car template carries: its display name, whether it is only announced,
// its price and its number in the car list. When the car is shown (enabled) it tells the
// profile component what is on the stand.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"

namespace fw::game {

class CarPrefs : public Behaviour {
 public:
  /// The name shown in the menu.
  std::string carName;
  /// Announced: shown, but not for sale.
  bool soon = false;
  /// Price in gold (taken from the car list; LoadCar sets it again).
  int carCost = 0;
  /// Index 0..19 in the car list (LoadCar sets it after cloning the template).
  int carNumber = 0;
  /// The car-selection manager (MenuUiManager), filled at run time.
  Ref<Behaviour> managerUI;

  void OnEnable() override;

  static void Reflect(TypeBuilder<CarPrefs>& t);
};

}  // namespace fw::game
