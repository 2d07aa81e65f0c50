#pragma once
// The car's own gravity in place of the engine's: a constant pull along world up, scaled by the
// body's mass so that every body carrying it falls alike. Level props and the menu car use it
// too (the menu car's landing puff makes it heavier).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class GravityCustom : public Behaviour {
 public:
  /// m/s² along world up (negative pulls down).
  float gravity = -23.0f;
  Ref<Rigidbody> rb;

  void OnStart() override;
  void PhysicsUpdate() override;

  static void Reflect(TypeBuilder<GravityCustom>& t);
};

}  // namespace fw::game
