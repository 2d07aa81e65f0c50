#pragma once
// Holds the double-gold offer of a results panel (`gold_Ad`, an advertisement's button); it
// does nothing itself: there are no advertisements on this platform.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class Gold_add_activator : public Behaviour {
 public:
  Ref<GameObject> gold_Ad;

  static void Reflect(TypeBuilder<Gold_add_activator>& t);
};

}  // namespace fw::game
