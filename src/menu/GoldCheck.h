#pragma once
// Keeps the car purchase's confirmation up to date with the player's gold: every frame it asks
// the car screen (MenuUiManager) to check the gold again.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class MenuUiManager;

class GoldCheck : public Behaviour {
 public:
  Ref<MenuUiManager> uiManager;

  void Update() override;

  static void Reflect(TypeBuilder<GoldCheck>& t);
};

}  // namespace fw::game
