#pragma once
// On a car: when a grinder catches it (the explosion manager's isGrinder), or at once on a
// police car, its wheels come off (detached to the scene root) and, unless it is the police
// car, its body stops under physics; then it switches itself off.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class UnparentOnEnable : public Behaviour {
 public:
  std::vector<Ref<Transform>> Wheels;
  Ref<Rigidbody> body;
  bool police = false;

  void Update() override;

  static void Reflect(TypeBuilder<UnparentOnEnable>& t);
};

}  // namespace fw::game
