#pragma once
// A level event: a zone whose `onEnter` calls run when the car's body comes into it. It is how
// a level binds the small scripts that nothing else in the game calls (the guard on level 2's
// slow-motion jump, the end of a slow-motion zone's part), the way a button binds its click.

#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"

namespace fw {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class EventZone : public Behaviour {
 public:
  ui::UiEvent<> onEnter;

  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<EventZone>& t);
};

}  // namespace fw::game
