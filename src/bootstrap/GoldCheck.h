#pragma once
// Keeps the car-selection screen's gold read-out and buy buttons up to date: every frame it
// asks the screen's manager (MenuUiManager) to check the gold again.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class GoldCheck : public Behaviour {
 public:
  /// The car-selection manager.
  Ref<Behaviour> uiManager;

  /// The manager's GoldCheck() (filled by the car-selection screen when it starts).
  static inline std::function<void(Behaviour& uiManager)> check;
  static void ResetStatics() { check = nullptr; }

  void Update() override;

  static void Reflect(TypeBuilder<GoldCheck>& t);
};

}  // namespace fw::game
