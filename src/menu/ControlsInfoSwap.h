#pragma once
// The controls-info panel shows the keys of the device in use: the gamepad's list or the
// keyboard's (a Switch controller shows the keyboard's too, as it always has).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class ControlsInfoSwap : public Behaviour {
 public:
  std::vector<Ref<GameObject>> gamepadList;
  std::vector<Ref<GameObject>> pcList;
  std::vector<Ref<GameObject>> nintendo;

  void OnEnable() override;
  void ChangeToGamepad();
  void ChangeToKeyboard();
  void ChangeToSwitch() { ChangeToKeyboard(); }

  static void Reflect(TypeBuilder<ControlsInfoSwap>& t);
};

}  // namespace fw::game
