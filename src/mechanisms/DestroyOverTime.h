#pragma once
// Takes its own object away after a time: destroys it once `timer` has run out, or, with
// `disable`, hides it one frame after it starts instead. Switched off (its object hidden), it
// switches itself off for good, so showing the object again does not restart the countdown.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class DestroyOverTime : public Behaviour {
 public:
  float timer = 0.0f;  ///< seconds left, counting down
  bool disable = false;
  Ref<GameObject> menuUiManager;  ///< kept for the scenes; not read

  void OnStart() override;
  void Update() override;
  void OnDisable() override;

  Routine HideNextFrame();

  static void Reflect(TypeBuilder<DestroyOverTime>& t);
};

}  // namespace fw::game
