#pragma once
// Shows one of the menu cars under its own object (a second stand, away from the car screen):
// the car it showed before goes.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class MenuCarSpawner : public Behaviour {
 public:
  /// The menu template names of the cars, in the car list's order.
  std::vector<std::string> carList;
  Ref<GameObject> car;

  MenuCarSpawner();

  void LoadCar(int carNumber);

  static void Reflect(TypeBuilder<MenuCarSpawner>& t);
};

}  // namespace fw::game
