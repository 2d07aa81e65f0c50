#pragma once
// The car's own gravity in place of the engine's (props and the menu car use it too).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class GravityCustom : public Behaviour {
 public:
  float gravity = -23.0f;
  Ref<Rigidbody> rb;

  static void Reflect(TypeBuilder<GravityCustom>& t);
};

}  // namespace fw::game
