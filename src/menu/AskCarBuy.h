#pragma once
// On the purchase confirmation: showing the window lays it out (MenuUiManager::ConfirmBuy).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class MenuUiManager;

class AskCarBuy : public Behaviour {
 public:
  Ref<MenuUiManager> menuUiManager;

  void OnEnable() override;

  static void Reflect(TypeBuilder<AskCarBuy>& t);
};

}  // namespace fw::game
