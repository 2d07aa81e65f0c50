#pragma once
// Showing its object closes the purchase confirmation (on the car screen: coming back to it
// leaves no window open behind it).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class AskCarBuyClose : public Behaviour {
 public:
  Ref<GameObject> askCarBuy;

  void OnEnable() override;

  static void Reflect(TypeBuilder<AskCarBuyClose>& t);
};

}  // namespace fw::game
