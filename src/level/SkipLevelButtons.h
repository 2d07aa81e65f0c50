#pragma once
// The skip-level group of the game-over panel. Its buttons are advertisement offers, and the
// desktop shows no advertisements: whenever the group is shown, they are hidden.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SkipLevelButtons : public Behaviour {
 public:
  Ref<GameObject> ad_buttons;

  void OnEnable() override;

  static void Reflect(TypeBuilder<SkipLevelButtons>& t);
};

}  // namespace fw::game
