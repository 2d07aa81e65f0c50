#pragma once
// On the car screen: leaving it for the main menu puts the selected car back on the stand,
// whatever the player browsed to.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class MenuUiManager;

class ChangeToSelectedCar : public Behaviour {
 public:
  Ref<MenuUiManager> uiManager;

  void OnDisable() override;

  static void Reflect(TypeBuilder<ChangeToSelectedCar>& t);
};

}  // namespace fw::game
