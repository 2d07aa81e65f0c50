#pragma once
// Blows the pieces of a wreck (or a police car) apart. A wreck template carries it with its
// pieces' colliders in overlapColliders; switching it on (the wreck spawning, a police car
// being hit) throws each piece's body from this object's position, the first piece five
// times harder than the rest. The throw lands in the next physics step, when every piece of a
// freshly spawned wreck is in the world.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CarExplosion : public Behaviour {
 public:
  /// A random push per piece in [kPowerFrom, kPowerTo), before the multipliers below.
  static constexpr int kPowerFrom = 10000;
  static constexpr int kPowerTo = 30000;
  /// The upward shift of the blast's centre, so the pieces go up as well as out.
  static constexpr float kUpwardsModifier = 2.0f;
  /// A police car is stopped dead, made heavy and kicked backwards along its own forward.
  static constexpr float kPoliceMass = 400.0f;
  static constexpr float kPoliceKick = -300000.0f;

  /// The colliders whose bodies are thrown; the first gets five times the push.
  std::vector<Ref<Collider>> overlapColliders;
  float radius = 30.0f;
  /// This is a police car, not a wreck: its own body is thrown too, and every push is five
  /// times stronger.
  bool lvl1_police = false;
  /// The last push used.
  int power = 0;

  void OnEnable() override;
  void PhysicsUpdate() override;

  /// Throws the pieces now.
  void Explode();

  static void Reflect(TypeBuilder<CarExplosion>& t);

 private:
  bool pending_ = false;
};

}  // namespace fw::game
