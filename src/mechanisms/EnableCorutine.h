#pragma once
// Switches one object on a few seconds (scaled) after a scene event asks for it. Both
// operations activate: the names are the scenes', and neither ever deactivates.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class EnableCorutine : public Behaviour {
 public:
  Ref<GameObject> _object;
  float timer = 0.0f;  ///< seconds of game time

  void EnableGameobject();
  void DisableGameobject();

  Routine Enable();

  static void Reflect(TypeBuilder<EnableCorutine>& t);
};

}  // namespace fw::game
