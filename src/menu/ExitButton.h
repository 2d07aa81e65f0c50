#pragma once
// The exit confirmation's answers: Yes quits the game, No closes the question.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class ExitButton : public Behaviour {
 public:
  Ref<GameObject> exitMenu;

  void Yes();
  void No();

  static void Reflect(TypeBuilder<ExitButton>& t);
};

}  // namespace fw::game
