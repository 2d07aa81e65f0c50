#pragma once
// Yaws the car's body node towards a drift zone's angle.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class DriftSystem : public Behaviour {
 public:
  Ref<Transform> wallRunner;
  float angle = 0.0f;
  bool isDrift = false;
  bool finish = false;
  float localRotY = 0.0f;

  static void Reflect(TypeBuilder<DriftSystem>& t);
};

}  // namespace fw::game
