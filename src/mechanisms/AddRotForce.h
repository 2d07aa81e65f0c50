#pragma once
// A push that sets a prop turning when it is switched on: a force along world forward at a
// point off its centre (a force, so it acts for the one step it is given in).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class AddRotForce : public Behaviour {
 public:
  Ref<Rigidbody> body;
  float power = 0.0f;
  Ref<Transform> forcePos;

  void OnEnable() override;

  static void Reflect(TypeBuilder<AddRotForce>& t);
};

}  // namespace fw::game
