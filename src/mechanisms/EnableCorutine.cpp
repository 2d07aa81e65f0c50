/*
 * Both scene operations start the same routine, which waits out `timer` and then shows `_object`.
 * Each call waits on its own: with `timer` at 2, calls at 0 s and 1 s show it at 2 s and 3 s.
 */
#include "mechanisms/EnableCorutine.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "world/Visibility.h"

namespace fw::game {

void EnableCorutine::EnableGameobject() {
  StartRoutine(Enable());
}

void EnableCorutine::DisableGameobject() {
  StartRoutine(Enable());
}

Routine EnableCorutine::Enable() {
  co_await WaitForSeconds{timer};
  SetShown(_object, true);
}

void EnableCorutine::Reflect(TypeBuilder<EnableCorutine>& t) {
  t.Field("_object", &EnableCorutine::_object);
  t.Field("timer", &EnableCorutine::timer);
  t.Operation("EnableGameobject", &EnableCorutine::EnableGameobject);
  t.Operation("DisableGameobject", &EnableCorutine::DisableGameobject);
}

}  // namespace fw::game
