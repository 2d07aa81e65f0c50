#pragma once
// Hides and shows a group of buttons at once (bound to animation events and button calls).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class DisableButton : public Behaviour {
 public:
  std::vector<Ref<GameObject>> buttons;

  void DisableThisButton();
  void EnableButton();

  static void Reflect(TypeBuilder<DisableButton>& t);
};

}  // namespace fw::game
