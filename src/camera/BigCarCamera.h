#pragma once
// The main menu's camera offset: while a menu panel is open the camera glides to its anchor
// (a closer look at the car), and back to its rest pose once none is.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class GameObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class BigCarCamera : public Behaviour {
 public:
  Ref<Transform> cameraOffSetAnhor;
  Ref<GameObject> carSelect;
  Ref<GameObject> mainMenu;
  Ref<GameObject> settings;
  Ref<GameObject> credits;

  void Update() override;

  static void Reflect(TypeBuilder<BigCarCamera>& t);
};

}  // namespace fw::game
