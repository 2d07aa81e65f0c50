#pragma once
// On the car screen: each time it is shown it is laid out for the car on the stand.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class MenuUiManager;

class CheckIfUnlocked : public Behaviour {
 public:
  Ref<MenuUiManager> uiManager;

  void OnEnable() override;
  void Check();

  static void Reflect(TypeBuilder<CheckIfUnlocked>& t);
};

}  // namespace fw::game
